#pragma once
// A plain listing of every fixture key, to find generated ids without reading builder code.

#include <string>

#include "fixture_set.h"

namespace velkor::viewer_api {

// One section per resource ("content-info:"), one indented key per line.
std::string list_fixtures(const FixtureSet& fixtures);

}  // namespace velkor::viewer_api
