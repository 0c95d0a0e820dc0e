/*
 * Builds the sample API's server without starting it. A pre-routing handler sees each request
 * first and adds CORS headers, the log entry and the delay; after it come preflights, the log's
 * routes, the fixtures' resources and the layout images. What none of them takes ends in a JSON
 * 404.
 */
#include "api_server.h"

#include <httplib.h>

#include <thread>

#include "api_routes.h"
#include "content_types.h"
#include "cors.h"
#include "log_routes.h"
#include "plain_answers.h"
#include "recursive_routes.h"
#include "reply.h"
#include "request_log.h"

namespace velkor::sample_api {

std::unique_ptr<httplib::Server> make_api_server(const FixtureSet& fixtures, RequestLog& log,
                                                 const std::filesystem::path& fixtures_dir,
                                                 std::chrono::milliseconds latency,
                                                 std::chrono::seconds preflight_max_age) {
  auto server = std::make_unique<httplib::Server>();
  server->set_pre_routing_handler([&log, latency](const httplib::Request& request, httplib::Response& response) {
    // httplib 0.11 cuts every answer to a Range request, errors included, and writes an
    // unclamped Content-Range; ranges are applied per resource instead (byte_range.h).
    const_cast<httplib::Request&>(request).ranges.clear();
    add_cors_headers(request, response);
    // Requests for the log itself are neither recorded nor delayed, so reading the log does not
    // change it. Others are recorded before the wait and show up in the log while their answer is
    // still held back.
    if (!is_log_path(request.path)) {
      log.record(request);
      if (latency.count() > 0) std::this_thread::sleep_for(latency);
    }
    refuse_compression(request);
    // Unhandled lets routing go on; Handled would end the request here with only the headers set.
    return httplib::Server::HandlerResponse::Unhandled;
  });
  server->Options(".*", [preflight_max_age](const httplib::Request& request, httplib::Response& response) {
    answer_preflight(request, response, preflight_max_age);
  });
  add_log_routes(*server, log);
  add_api_routes(*server, fixtures);
  add_recursive_routes(*server, fixtures);

  register_content_types(*server);
  // A fixtures folder without products/ simply serves no layout images.
  server->set_mount_point("/products", (fixtures_dir / "products").string());
  // httplib tries GET patterns in the order they were added, so this one, which matches every
  // path, has to come last.
  server->Get(".*", [](const httplib::Request&, httplib::Response& response) {
    send_reply(not_found_reply("Not found."), response);
  });
  return server;
}

}  // namespace velkor::sample_api
