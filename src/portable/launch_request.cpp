/*
 * Turns a start's request into the protocol's record, and that record into JSON text.
 */
#include "portable/launch_request.h"

#include <utility>

namespace velkor {

protocol::LaunchRequest launch_record(const LaunchRequest& request, std::optional<protocol::Restart> restart) {
  return {request.input, request.api_base_url, std::move(restart)};
}

std::string launch_text(const LaunchRequest& request) {
  // Indent -1 keeps the text on one line; the default error handler would throw on invalid UTF-8.
  return protocol::Codec<protocol::LaunchRequest>::encode(launch_record(request, std::nullopt))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace velkor
