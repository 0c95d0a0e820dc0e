#pragma once
// Outputs with 5 and 20 plain inscriptions: the 3×3 display grid, and the 4×4 grid with
// four inscriptions left over.

#include <filesystem>
#include <optional>

#include "common/error_or.h"
#include "fixture_set.h"

namespace velkor::sample_api {

Status build_grid_outputs(FixtureSet& fixtures, const std::filesystem::path& fixtures_dir);

}  // namespace velkor::sample_api
