#pragma once
// The viewer API's resources over a FixtureSet.

namespace httplib {
class Server;
}

namespace velkor::viewer_api {

class FixtureSet;

// Each resource answers under its path in the shared table (common/api_paths.h), a routed one under the
// default provider's /api/viewer-api/ form alike.
// Identifiers arrive percent-encoded and are matched decoded. `fixtures` must outlive the server.
void add_api_routes(httplib::Server& server, const FixtureSet& fixtures);

}  // namespace velkor::viewer_api
