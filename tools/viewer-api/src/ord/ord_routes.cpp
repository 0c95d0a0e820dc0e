/*
 * Binds the viewer API's paths on the HTTP server to answers built from an OrdGateway. Handlers
 * take their key from the path match or a query parameter, set a deadline where ord may be asked,
 * and hand the resulting reply to send_reply. Resources ord has no data for get a fixed answer
 * without asking it. Recursive addresses are relayed only after is_plain_path accepts the path.
 * The handlers hold the gateway by reference, so they rely on it for as long as the server runs.
 */
#include "ord_routes.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "../byte_range.h"
#include "../resource_routes.h"
#include "ord_answers.h"

namespace velkor::viewer_api {
namespace {

// Every answer is due within 10 s, whatever ord does; this leaves room to write it.
constexpr auto answer_budget = std::chrono::seconds(9);

// Called inside each handler, so the 9 seconds start when a request is handled, not when routes
// are added. The steady clock keeps changes of the system time from moving the deadline.
Deadline deadline() { return std::chrono::steady_clock::now() + answer_budget; }

using Answer = Reply (*)(OrdGateway&, const std::string&, Deadline);

// Pairs a resource with the function that answers it from the single key captured in its path.
struct KeyedRoute {
  const api_paths::ResourcePath& resource;
  Answer answer;
};

const KeyedRoute keyed_routes[] = {
    {api_paths::content_info, content_info_answer},
    {api_paths::content_offsets, content_offsets_answer},
    {api_paths::output, output_answer},
    {api_paths::collection_meta, collection_meta_answer},
};

// ord keeps none of these.
const api_paths::ResourcePath* const empty_resources[] = {&api_paths::content_spec, &api_paths::content_summary,
                                                          &api_paths::content_composition};

// The recursive addresses of ord that content may use, and whether their answers never change.
struct PassThrough {
  // A regular expression httplib matches against the whole path: "/blockhash(?:/[0-9]+)?" takes
  // "/blockhash" and "/blockhash/100" but not "/blockhash/abc".
  const char* pattern;
  // True lets the gateway keep the answer and serve it again at any age; a path whose answer can
  // change must have false, or callers would see old data until the entry is evicted.
  bool immutable;
};

constexpr PassThrough pass_throughs[] = {
    {"/preview/[^/]+", true},          {"/static/.+", true},  {"/r/.+", false}, {"/blockheight", false},
    {"/blockhash(?:/[0-9]+)?", false}, {"/blocktime", false},
};

}  // namespace

bool is_plain_path(const std::string& path) {
  // The cast matters: isalnum is undefined for a negative char, which bytes above 127 are where
  // char is signed. A "%", "?" or backslash is refused here.
  const bool plain_characters = std::all_of(path.begin(), path.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == ':';
  });
  if (!plain_characters || !path.starts_with('/')) return false;
  std::size_t start = 1;
  // The <= lets a trailing slash be seen as an empty last segment: for "/r/" the second round
  // starts at 3, the path's size, and refuses it. A bare "/" is refused the same way.
  while (start <= path.size()) {
    // The last segment has no slash after it, so find() gives npos and min() brings it back to the
    // path's end.
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

void add_ord_routes(httplib::Server& server, OrdGateway& ord) {
  add_resource_route(server, api_paths::resolve, [&ord](const httplib::Request& request, httplib::Response& response) {
    const std::string parameter(api_paths::resolve.parameter);
    // Only an absent parameter is refused here; one that is present, even if blank, goes on to
    // resolve_answer.
    if (!request.has_param(parameter)) {
      send_reply(json_reply(400, {{"ok", false}, {"error", "Missing input."}}), response);
      return;
    }
    send_reply(resolve_answer(ord, request.get_param_value(parameter), deadline()), response);
  });

  // One handler per table entry, with the answer function copied into the lambda; a new keyed
  // resource needs only a new row.
  for (const KeyedRoute& route : keyed_routes) {
    add_resource_route(server, route.resource,
                       [&ord, answer = route.answer](const httplib::Request& request, httplib::Response& response) {
                         send_reply(answer(ord, request.matches[1].str(), deadline()), response);
                       });
  }
  for (const api_paths::ResourcePath* resource : empty_resources) {
    add_resource_route(server, *resource,
                       [name = resource->name](const httplib::Request& request, httplib::Response& response) {
                         send_reply(nothing_for(name, request.matches[1].str()), response);
                       });
  }

  add_resource_route(server, api_paths::inscription_frame,
                     [&ord](const httplib::Request& request, httplib::Response& response) {
                       const std::string id = request.matches[1].str();
                       // One path serves three views, and inscription_view picks among them from
                       // the request. Whatever is neither the frame nor the case base falls
                       // through to the raw content, with the Range header passed along.
                       const api_paths::ResourcePath& view = inscription_view(request);
                       if (view == api_paths::inscription_frame) {
                         send_reply(frame_answer(ord, id, deadline()), response);
                       } else if (view == api_paths::case_base) {
                         send_reply(nothing_for("case base document", id), response);
                       } else {
                         send_reply(raw_answer(ord, id, request.get_header_value("Range"), deadline()), response);
                       }
                     });

  add_resource_route(server, api_paths::content, [&ord](const httplib::Request& request, httplib::Response& response) {
    send_reply(raw_answer(ord, request.matches[1].str(), request.get_header_value("Range"), deadline()), response);
  });
  for (const PassThrough& route : pass_throughs) {
    server.Get(route.pattern,
               [&ord, immutable = route.immutable](const httplib::Request& request, httplib::Response& response) {
                 // The patterns alone are too wide: "/r/.+" also matches "/r/../content/x", which
                 // the ".." check stops before ord is asked.
                 if (!is_plain_path(request.path)) {
                   send_reply(not_found_reply("Not found."), response);
                   return;
                 }
                 // request.path leaves out the query string, so none is forwarded and the cache
                 // key is the path alone.
                 const auto answer = ord.pass_through(request.path, immutable, deadline());
                 send_reply(answer.ok() ? relayed(answer.value()) : failure_reply(answer.error()), response);
               });
  }
}

}  // namespace velkor::viewer_api
