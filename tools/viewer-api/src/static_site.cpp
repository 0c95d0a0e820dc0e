#include "static_site.h"

#include <httplib.h>

#include "content_types.h"
#include "plain_answers.h"

namespace velkor::viewer_api {

ErrorOr<std::unique_ptr<httplib::Server>> make_static_site(const std::filesystem::path& dir) {
  auto server = std::make_unique<httplib::Server>();
  register_content_types(*server);
  server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
    refuse_compression(request);
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // A rebuilt document must be seen by the next test run, not a cached one.
  if (!server->set_mount_point("/", dir.string(), {{"Cache-Control", "no-cache"}})) {
    return Error{"no static folder at " + dir.string()};
  }
  return server;
}

}  // namespace velkor::viewer_api
