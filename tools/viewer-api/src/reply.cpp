/*
 * Builds JSON replies and writes a reply, canned or built, into an httplib response.
 */
#include "reply.h"

#include <httplib.h>

#include <thread>

namespace velkor::viewer_api {

Reply json_reply(int status, const Json& body) {
  // The -1 prints the body on one line, without indentation.
  return {.status = status,
          .content_type = std::string(json_type),
          .body = body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Reply not_found_reply(std::string_view message) { return json_reply(404, {{"ok", false}, {"error", message}}); }

void send_reply(const Reply& reply, httplib::Response& response) {
  // The sleep blocks the thread that handles this request, so nothing of the answer is written
  // before it ends.
  if (reply.delay.count() > 0) std::this_thread::sleep_for(reply.delay);
  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  response.set_content(reply.body, reply.content_type);
}

}  // namespace velkor::viewer_api
