/*
 * Registers the handlers that list and clear a request log. They hold a reference to it, so the
 * log must outlive the server's use of them.
 */
#include "log_routes.h"

#include <httplib.h>

#include "reply.h"
#include "request_log.h"

namespace velkor::viewer_api {
namespace {

constexpr const char* log_path = "/__requests";

}  // namespace

// A prefix test, so the clear path counts as well.
bool is_log_path(const std::string& path) { return path.starts_with(log_path); }

void add_log_routes(httplib::Server& server, RequestLog& log) {
  server.Get(log_path, [&log](const httplib::Request&, httplib::Response& response) {
    send_reply(json_reply(200, log.entries()), response);
  });
  const auto clear = [&log](const httplib::Request&, httplib::Response& response) {
    log.clear();
    response.status = 204;
  };
  server.Post(std::string(log_path) + "/clear", clear);
  server.Delete(log_path, clear);
}

}  // namespace velkor::viewer_api
