#pragma once
// The recursive addresses that inscription content uses on the API origin: /content/<id> (the
// raw content with its content type, ranged reads honoured) and the /r/ JSON lookups.

namespace httplib {
class Server;
}

namespace velkor::viewer_api {

class FixtureSet;

// /content/<id>, /r/inscription/<id> and /r/children/<id>; unknown ids answer 404 with the API's
// JSON error. `fixtures` must outlive the server.
void add_recursive_routes(httplib::Server& server, const FixtureSet& fixtures);

}  // namespace velkor::viewer_api
