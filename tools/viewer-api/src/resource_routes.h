#pragma once
// The viewer API's routes as the shared path table describes them, for both modes of the server.

#include <functional>

#include "common/api_paths.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace velkor::viewer_api {

using RouteHandler = std::function<void(const httplib::Request&, httplib::Response&)>;

// Answers `resource` with `handler` under its path and, when it is routed, under its /api/viewer-api/ form too. An
// identifier carried as a path segment arrives percent-decoded in request.matches[1].
void add_resource_route(httplib::Server& server, const api_paths::ResourcePath& resource, const RouteHandler& handler);

// Which view of an inscription the request's query asks for: the case base document, the raw content, and the
// frame for any other query.
const api_paths::ResourcePath& inscription_view(const httplib::Request& request);

}  // namespace velkor::viewer_api
