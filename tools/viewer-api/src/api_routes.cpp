#include "api_routes.h"

#include <httplib.h>

#include <string>

#include "byte_range.h"
#include "fixture_set.h"

namespace velkor::viewer_api {
namespace {

struct KeyedRoute {
  const char* path;
  Resource resource;
  bool routed;
};

constexpr KeyedRoute keyed_routes[] = {
    {"content-info", Resource::ContentInfo, true},        {"content-spec", Resource::ContentSpec, true},
    {"content-summary", Resource::ContentSummary, true},  {"content-composition", Resource::ContentComposition, true},
    {"content-offsets", Resource::ContentOffsets, true},  {"ord/output", Resource::Output, true},
    {"collection-meta", Resource::CollectionMeta, false},
};

std::string pattern_for(const char* path, bool routed) {
  return std::string(routed ? "/api/(?:viewer-api/)?" : "/api/") + path;
}

Reply answer(const FixtureSet& fixtures, Resource resource, const std::string& key) {
  if (const Reply* reply = fixtures.find(resource, key)) return *reply;
  return not_found_reply("No " + std::string(resource_name(resource)) + " for " + key + ".");
}

// raw=1&base=1 is the case base document, raw=1 the content itself, anything else the frame.
Resource inscription_view(const httplib::Request& request) {
  if (request.get_param_value("raw") != "1") return Resource::Frame;
  return request.get_param_value("base") == "1" ? Resource::Base : Resource::Raw;
}

}  // namespace

void add_api_routes(httplib::Server& server, const FixtureSet& fixtures) {
  server.Get(pattern_for("viewer/resolve", true),
             [&fixtures](const httplib::Request& request, httplib::Response& response) {
               if (!request.has_param("input")) {
                 send_reply(json_reply(400, {{"ok", false}, {"error", "Missing input."}}), response);
                 return;
               }
               const std::string input = request.get_param_value("input");
               const Reply* reply = fixtures.find(Resource::Resolve, input);
               send_reply(reply ? *reply : not_found_reply("No inscription matches this input."), response);
             });

  for (const KeyedRoute& route : keyed_routes) {
    server.Get(pattern_for(route.path, route.routed) + "/([^/]+)",
               [&fixtures, resource = route.resource](const httplib::Request& request, httplib::Response& response) {
                 send_reply(answer(fixtures, resource, request.matches[1].str()), response);
               });
  }

  server.Get("/api/inscription/([^/]+)", [&fixtures](const httplib::Request& request, httplib::Response& response) {
    const Reply reply = answer(fixtures, inscription_view(request), request.matches[1].str());
    send_reply(apply_range(reply, request.get_header_value("Range")), response);
  });
}

}  // namespace velkor::viewer_api
