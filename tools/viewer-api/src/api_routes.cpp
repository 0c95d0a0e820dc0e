/*
 * Connects the API's paths to the stored fixtures. Resolve looks its input up from a query
 * parameter, the keyed routes share one table-driven handler, and the inscription route first
 * picks which stored view to send. The handlers hold a reference to the fixtures and read them
 * anew for each request.
 */
#include "api_routes.h"

#include <httplib.h>

#include <string>

#include "byte_range.h"
#include "fixture_set.h"
#include "resource_routes.h"

namespace velkor::viewer_api {
namespace {

struct FixtureRoute {
  const api_paths::ResourcePath& path;
  Resource resource;
};

// A resource that is looked up by the key in its path needs only a row here; the loop in
// add_api_routes registers it.
const FixtureRoute keyed_routes[] = {
    {api_paths::content_info, Resource::ContentInfo},
    {api_paths::content_spec, Resource::ContentSpec},
    {api_paths::content_summary, Resource::ContentSummary},
    {api_paths::content_composition, Resource::ContentComposition},
    {api_paths::content_offsets, Resource::ContentOffsets},
    {api_paths::output, Resource::Output},
    {api_paths::collection_meta, Resource::CollectionMeta},
};

// Returns a copy, so callers may change the reply without touching the fixture. A key with no
// entry becomes a 404 that names the resource and the key.
Reply answer(const FixtureSet& fixtures, Resource resource, const std::string& key) {
  if (const Reply* reply = fixtures.find(resource, key)) return *reply;
  return not_found_reply("No " + std::string(resource_name(resource)) + " for " + key + ".");
}

// Any view other than the case base and the raw inscription falls back to the frame.
Resource stored_view(const api_paths::ResourcePath& view) {
  if (view == api_paths::case_base) return Resource::Base;
  return view == api_paths::raw_inscription ? Resource::Raw : Resource::Frame;
}

}  // namespace

void add_api_routes(httplib::Server& server, const FixtureSet& fixtures) {
  add_resource_route(server, api_paths::resolve,
                     [&fixtures](const httplib::Request& request, httplib::Response& response) {
                       const std::string parameter(api_paths::resolve.parameter);
                       // A missing parameter is the caller's mistake and gives 400; an input that
                       // is present but has no stored entry gives 404 below.
                       if (!request.has_param(parameter)) {
                         send_reply(json_reply(400, {{"ok", false}, {"error", "Missing input."}}), response);
                         return;
                       }
                       const Reply* reply = fixtures.find(Resource::Resolve, request.get_param_value(parameter));
                       send_reply(reply ? *reply : not_found_reply("No inscription matches this input."), response);
                     });

  for (const FixtureRoute& route : keyed_routes) {
    add_resource_route(
        server, route.path,
        [&fixtures, resource = route.resource](const httplib::Request& request, httplib::Response& response) {
          send_reply(answer(fixtures, resource, request.matches[1].str()), response);
        });
  }

  add_resource_route(
      server, api_paths::inscription_frame, [&fixtures](const httplib::Request& request, httplib::Response& response) {
        // The view decides the resource and the path's first capture gives the key. Only this
        // route applies the Range header; the records above are sent whole.
        const Reply reply = answer(fixtures, stored_view(inscription_view(request)), request.matches[1].str());
        send_reply(apply_range(reply, request.get_header_value("Range")), response);
      });
}

}  // namespace velkor::viewer_api
