#include "portable/bridge_response.h"

namespace velkor {
namespace {

// Invalid UTF-8 (a token put in the keyring by another program) is replaced rather than failing the answer.
std::string dump(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string success_response(const nlohmann::json& id, const nlohmann::json& result) {
  return dump({{"id", id}, {"ok", true}, {"result", result}});
}

std::string failure_response(const nlohmann::json& id, std::string_view error) {
  return dump({{"id", id}, {"ok", false}, {"error", error}});
}

}  // namespace velkor
