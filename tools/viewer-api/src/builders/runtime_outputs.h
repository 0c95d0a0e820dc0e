#pragma once
// Outputs whose root is an interactive runtime object: a suitcase with 30 numbered cases (more
// than its storage holds) and an album with 8 pages, with the pictures they draw.

#include <filesystem>
#include <optional>

#include "common/error_or.h"
#include "fixture_set.h"

namespace velkor::viewer_api {

Status build_runtime_outputs(FixtureSet& fixtures, const std::filesystem::path& fixtures_dir);

}  // namespace velkor::viewer_api
