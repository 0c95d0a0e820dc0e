#pragma once
// The viewer API's resources over a FixtureSet.

namespace httplib {
class Server;
}

namespace velkor::viewer_api {

class FixtureSet;

// The seven routed resources answer under their plain path and under the default provider's
// /api/viewer-api/ form alike; collection meta and inscription content only under the plain one.
// Identifiers arrive percent-encoded and are matched decoded. `fixtures` must outlive the server.
void add_api_routes(httplib::Server& server, const FixtureSet& fixtures);

}  // namespace velkor::viewer_api
