/*
 * Registers handlers under the paths of the shared table and picks an inscription's view by
 * comparing the request's parameters with the table's queries.
 */
#include "resource_routes.h"

#include <httplib.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace velkor::viewer_api {
namespace {

// Whether the request carries every name=value pair of `query` ("?raw=1&base=1").
bool asks_for(const httplib::Request& request, std::string_view query) {
  // Drops the leading "?"; the query must not be empty, as remove_prefix needs a character to
  // remove.
  query.remove_prefix(1);
  while (!query.empty()) {
    const std::string_view pair = query.substr(0, query.find('&'));
    const std::size_t equals = pair.find('=');
    if (request.get_param_value(std::string(pair.substr(0, equals))) != pair.substr(equals + 1)) return false;
    // The extra 1 skips the "&", which the last pair lacks, hence the min: "raw=1&base=1" loses 6
    // characters, then min(6, 7) = 6, and the loop ends.
    query.remove_prefix(std::min(query.size(), pair.size() + 1));
  }
  return true;
}

}  // namespace

void add_resource_route(httplib::Server& server, const api_paths::ResourcePath& resource, const RouteHandler& handler) {
  // A resource with a named parameter gets no capture group, so its handler has no matches[1] to
  // read.
  const std::string identifier = resource.parameter.empty() ? "([^/]+)" : "";
  server.Get(std::string(resource.path) + identifier, handler);
  if (resource.routing == api_paths::Routing::Routed) {
    server.Get(api_paths::routed_form(resource.path) + identifier, handler);
  }
}

const api_paths::ResourcePath& inscription_view(const httplib::Request& request) {
  // Extra parameters do not spoil a match, so when a request satisfies both queries this order
  // decides for the case base.
  if (asks_for(request, api_paths::case_base.query)) return api_paths::case_base;
  if (asks_for(request, api_paths::raw_inscription.query)) return api_paths::raw_inscription;
  return api_paths::inscription_frame;
}

}  // namespace velkor::viewer_api
