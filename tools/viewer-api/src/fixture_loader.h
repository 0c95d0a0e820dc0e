#pragma once
// Loads a fixtures folder into a FixtureSet.

#include <filesystem>

#include "common/error_or.h"
#include "fixture_set.h"

namespace velkor::viewer_api {

// Reads inscriptions/*.json, outputs/*.json and resolve/*.json, then runs the fixture builders.
// A fault names its file; the server does not start on a broken set.
ErrorOr<FixtureSet> load_fixtures(const std::filesystem::path& dir);

}  // namespace velkor::viewer_api
