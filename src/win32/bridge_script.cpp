#include "win32/bridge_script.h"

#include <nlohmann/json.hpp>

namespace velkor::win32 {

std::string bridge_script(const Origin& app_origin) {
  return "(" + std::string(bridge_script_text) + ")(" + nlohmann::json(origin_text(app_origin)).dump() + ");\n";
}

std::string response_message(std::string_view answer) {
  return nlohmann::json{{"response", nlohmann::json::parse(answer)}}.dump();
}

std::string launch_message(const LaunchRequest& request) {
  const auto launch = protocol::Codec<protocol::LaunchRequest>::encode(launch_record(request, std::nullopt));
  return nlohmann::json{{"launch", launch}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool accepts_message(std::string_view sender, std::string_view shown, const Origin& app_origin) {
  return has_origin(sender, app_origin) && has_origin(shown, app_origin);
}

}  // namespace velkor::win32
