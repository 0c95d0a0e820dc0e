#include "api_server.h"

#include <httplib.h>

#include <thread>

#include "common/api_paths.h"
#include "content_types.h"
#include "cors.h"
#include "log_routes.h"
#include "plain_answers.h"
#include "reply.h"
#include "request_log.h"

namespace velkor::viewer_api {

std::unique_ptr<httplib::Server> make_api_server(const ApiServerSetup& setup,
                                                 const std::function<void(httplib::Server&)>& add_resources) {
  auto server = std::make_unique<httplib::Server>();
  server->set_pre_routing_handler([setup](const httplib::Request& request, httplib::Response& response) {
    // httplib 0.11 cuts every answer to a Range request, errors included, and writes an
    // unclamped Content-Range; ranges are applied per resource instead (byte_range.h).
    const_cast<httplib::Request&>(request).ranges.clear();
    add_cors_headers(request, response);
    if (!setup.log || !is_log_path(request.path)) {
      if (setup.log) setup.log->record(request);
      if (setup.latency.count() > 0) std::this_thread::sleep_for(setup.latency);
    }
    refuse_compression(request);
    return httplib::Server::HandlerResponse::Unhandled;
  });
  server->Options(".*",
                  [max_age = setup.preflight_max_age](const httplib::Request& request, httplib::Response& response) {
                    answer_preflight(request, response, max_age);
                  });
  if (setup.log) add_log_routes(*server, *setup.log);
  add_resources(*server);

  register_content_types(*server);
  // A folder without the layout images simply serves none.
  server->set_mount_point(std::string(api_paths::layout_images), setup.layout_images_dir.string());
  server->Get(".*", [](const httplib::Request&, httplib::Response& response) {
    send_reply(not_found_reply("Not found."), response);
  });
  return server;
}

}  // namespace velkor::viewer_api
