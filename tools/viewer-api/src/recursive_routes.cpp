/*
 * Registers three GET handlers that answer from the fixture set. Each takes the id from the first
 * capture of the matched path, looks it up and sends either what it found or a 404 naming the id.
 * The handlers hold the set by reference and only read it.
 */
#include "recursive_routes.h"

#include <httplib.h>

#include <string>

#include "byte_range.h"
#include "fixture_set.h"
#include "inscription_record.h"
#include "resource_routes.h"

namespace velkor::viewer_api {

void add_recursive_routes(httplib::Server& server, const FixtureSet& fixtures) {
  add_resource_route(server, api_paths::content,
                     [&fixtures](const httplib::Request& request, httplib::Response& response) {
                       const std::string id = request.matches[1].str();
                       const Reply* content = fixtures.find(Resource::Raw, id);
                       // Both arms yield a Reply by value, so apply_range is handed a copy and not
                       // the stored fixture.
                       const Reply reply = content ? *content : not_found_reply("No content for " + id + ".");
                       // Without a Range header the value is an empty string, so apply_range runs
                       // for every request here, the 404 included.
                       send_reply(apply_range(reply, request.get_header_value("Range")), response);
                     });

  add_resource_route(server, api_paths::recursive_inscription,
                     [&fixtures](const httplib::Request& request, httplib::Response& response) {
                       const std::string id = request.matches[1].str();
                       // Unlike the other two lookups, this one yields a JSON record and not a
                       // stored reply, so the status is set here.
                       const auto record = inscription_record(fixtures, id);
                       send_reply(record ? json_reply(200, *record) : not_found_reply("No inscription " + id + "."),
                                  response);
                     });

  add_resource_route(server, api_paths::children,
                     [&fixtures](const httplib::Request& request, httplib::Response& response) {
                       const std::string id = request.matches[1].str();
                       const Reply* children = fixtures.find(Resource::Children, id);
                       send_reply(children ? *children : not_found_reply("No children for " + id + "."), response);
                     });
}

}  // namespace velkor::viewer_api
