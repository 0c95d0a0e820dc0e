#pragma once
// Outputs with 5, 20, 24 and 400 plain inscriptions: the 3×3 display grid, the 4×4 grid with
// four and with eight inscriptions left over, and a long offset list.

#include <filesystem>
#include <optional>

#include "common/error_or.h"
#include "fixture_set.h"

namespace velkor::viewer_api {

Status build_grid_outputs(FixtureSet& fixtures, const std::filesystem::path& fixtures_dir);

}  // namespace velkor::viewer_api
