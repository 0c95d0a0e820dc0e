#pragma once
// The viewer API's resources over an ord server, and the addresses content uses recursively, which pass
// through to that ord server and no other.

#include <string>

namespace httplib {
class Server;
}

namespace velkor::viewer_api {

class OrdGateway;

// `ord` must outlive the server.
void add_ord_routes(httplib::Server& server, OrdGateway& ord);

// A decoded path made only of the characters ord's recursive addresses use, with no empty, "." or ".."
// segment: such a path reaches one of ord's own resources and nothing else.
bool is_plain_path(const std::string& path);

}  // namespace velkor::viewer_api
