#include "ord_routes.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "../byte_range.h"
#include "ord_answers.h"

namespace velkor::viewer_api {
namespace {

// Every answer is due within 10 s, whatever ord does; this leaves room to write it.
constexpr auto answer_budget = std::chrono::seconds(9);

Deadline deadline() { return std::chrono::steady_clock::now() + answer_budget; }

std::string routed(const char* resource) { return std::string("/api/(?:viewer-api/)?") + resource + "/([^/]+)"; }

using Answer = Reply (*)(OrdGateway&, const std::string&, Deadline);

struct KeyedRoute {
  const char* resource;
  Answer answer;
};

constexpr KeyedRoute keyed_routes[] = {
    {"content-info", content_info_answer},
    {"content-offsets", content_offsets_answer},
    {"ord/output", output_answer},
};

constexpr const char* empty_resources[] = {"content-spec", "content-summary", "content-composition"};

// The recursive addresses of ord that content may use, and whether their answers never change.
struct PassThrough {
  const char* pattern;
  bool immutable;
};

constexpr PassThrough pass_throughs[] = {
    {"/preview/[^/]+", true},          {"/static/.+", true},  {"/r/.+", false}, {"/blockheight", false},
    {"/blockhash(?:/[0-9]+)?", false}, {"/blocktime", false},
};

}  // namespace

bool is_plain_path(const std::string& path) {
  const bool plain_characters = std::all_of(path.begin(), path.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == ':';
  });
  if (!plain_characters || !path.starts_with('/')) return false;
  std::size_t start = 1;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

void add_ord_routes(httplib::Server& server, OrdGateway& ord) {
  server.Get("/api/(?:viewer-api/)?viewer/resolve",
             [&ord](const httplib::Request& request, httplib::Response& response) {
               if (!request.has_param("input")) {
                 send_reply(json_reply(400, {{"ok", false}, {"error", "Missing input."}}), response);
                 return;
               }
               send_reply(resolve_answer(ord, request.get_param_value("input"), deadline()), response);
             });

  for (const KeyedRoute& route : keyed_routes) {
    server.Get(routed(route.resource),
               [&ord, answer = route.answer](const httplib::Request& request, httplib::Response& response) {
                 send_reply(answer(ord, request.matches[1].str(), deadline()), response);
               });
  }
  for (const char* resource : empty_resources) {
    server.Get(routed(resource), [resource](const httplib::Request& request, httplib::Response& response) {
      send_reply(nothing_for(resource, request.matches[1].str()), response);
    });
  }
  server.Get("/api/collection-meta/([^/]+)", [&ord](const httplib::Request& request, httplib::Response& response) {
    send_reply(collection_meta_answer(ord, request.matches[1].str(), deadline()), response);
  });

  server.Get("/api/inscription/([^/]+)", [&ord](const httplib::Request& request, httplib::Response& response) {
    const std::string id = request.matches[1].str();
    if (request.get_param_value("raw") != "1") {
      send_reply(frame_answer(ord, id, deadline()), response);
    } else if (request.get_param_value("base") == "1") {
      send_reply(nothing_for("case base document", id), response);
    } else {
      send_reply(raw_answer(ord, id, request.get_header_value("Range"), deadline()), response);
    }
  });

  server.Get("/content/([^/]+)", [&ord](const httplib::Request& request, httplib::Response& response) {
    send_reply(raw_answer(ord, request.matches[1].str(), request.get_header_value("Range"), deadline()), response);
  });
  for (const PassThrough& route : pass_throughs) {
    server.Get(route.pattern,
               [&ord, immutable = route.immutable](const httplib::Request& request, httplib::Response& response) {
                 if (!is_plain_path(request.path)) {
                   send_reply(not_found_reply("Not found."), response);
                   return;
                 }
                 const auto answer = ord.pass_through(request.path, immutable, deadline());
                 send_reply(answer.ok() ? relayed(answer.value()) : failure_reply(answer.error()), response);
               });
  }
}

}  // namespace velkor::viewer_api
