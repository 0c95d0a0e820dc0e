#pragma once
// Outputs whose inscriptions declare structure or share offsets: twelve plain inscriptions (the
// 4×4 grid), a case whose front and back are found by side markers, a case with nothing else in
// its output, a pair whose back marker lies beyond the range a side read asks for, and a parent
// with two children of one number (the duplicate-group failure).

#include <filesystem>
#include <optional>

#include "common/error_or.h"
#include "fixture_set.h"

namespace velkor::viewer_api {

Status build_structure_outputs(FixtureSet& fixtures, const std::filesystem::path& fixtures_dir);

}  // namespace velkor::viewer_api
