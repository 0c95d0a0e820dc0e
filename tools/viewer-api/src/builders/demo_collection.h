#pragma once
// The demo collection: about forty inscriptions of real content (generative sketches that load p5.js
// and three.js through recursive addresses, icons, pictures, texts, JSON, an animation, a sound) in
// outputs that show them as an album, a suitcase, a graded case, a composition and default grids.
// Its files live under files/demo/ of the fixtures folder; a folder without them has no demo.

#include <filesystem>
#include <optional>

#include "common/error_or.h"
#include "fixture_set.h"

namespace velkor::viewer_api {

Status build_demo_collection(FixtureSet& fixtures, const std::filesystem::path& fixtures_dir);

}  // namespace velkor::viewer_api
