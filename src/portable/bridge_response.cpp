/*
 * Writes an answer, or a failure built from an id and an error, as compact JSON on one line.
 */
#include "portable/bridge_response.h"

#include "common/host_protocol.h"

namespace velkor {

std::string response_text(const nlohmann::json& answer) {
  return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string failure_response(const nlohmann::json& id, std::string_view error) {
  return response_text(protocol::failure_json(id, error));
}

}  // namespace velkor
