#include "win32/bridge_script.h"

#include <nlohmann/json.hpp>

namespace velkor::win32 {
namespace {

std::string host_message(const char* kind, std::string_view text) {
  return nlohmann::json{{kind, text}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string bridge_script(const Origin& app_origin) {
  return "(" + std::string(bridge_script_text) + ")(" + nlohmann::json(origin_text(app_origin)).dump() + ");\n";
}

std::string response_message(std::string_view answer) { return host_message("response", answer); }

std::string launch_message(std::string_view launch) { return host_message("launch", launch); }

std::string tokens_changed_message() { return host_message("tokens", "changed"); }

}  // namespace velkor::win32
