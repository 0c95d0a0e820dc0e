#include "portable/launch_request.h"

namespace velkor {
namespace {

nlohmann::json text_or_null(const std::optional<std::string>& text) {
  return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
}

}  // namespace

nlohmann::json launch_json(const LaunchRequest& request) {
  return {{"input", text_or_null(request.input)}, {"apiBaseUrl", text_or_null(request.api_base_url)}};
}

std::string launch_text(const LaunchRequest& request) {
  return launch_json(request).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace velkor
