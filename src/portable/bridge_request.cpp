#include "portable/bridge_request.h"

namespace velkor {
namespace {

using nlohmann::json;

bool has_exactly_keys(const json& object, std::initializer_list<std::string_view> keys) {
  if (object.size() != keys.size()) return false;
  for (std::string_view key : keys) {
    if (!object.contains(key)) return false;
  }
  return true;
}

std::optional<std::string> check_params(HostOperation operation, const json& params, const PermissionSet& permissions) {
  if (!params.is_object()) return "params must be an object";
  if (acts_on_window(operation)) {
    if (!has_exactly_keys(params, {"window"}) || !params["window"].is_string()) {
      return "params must be {\"window\": <label>}";
    }
    if (params["window"].get_ref<const std::string&>() != permissions.window_label) return "unknown window";
    return std::nullopt;
  }
  if (operation == HostOperation::store_token) {
    if (!has_exactly_keys(params, {"token"})) return "params must be {\"token\": <text or null>}";
    const json& token = params["token"];
    if (!token.is_string() && !token.is_null()) return "token must be a text or null";
    return std::nullopt;
  }
  if (!params.empty()) return "params must be empty";
  return std::nullopt;
}

}  // namespace

std::variant<BridgeRequest, RefusedRequest> read_bridge_request(std::string_view text,
                                                                const PermissionSet& permissions) {
  if (text.size() > max_request_bytes) return RefusedRequest{nullptr, "request too long"};
  json request = json::parse(text, nullptr, false);
  if (!request.is_object()) return RefusedRequest{nullptr, "request must be a JSON object"};
  if (!request.contains("id") || !request["id"].is_number())
    return RefusedRequest{nullptr, "request id must be a number"};
  json id = request["id"];
  if (!has_exactly_keys(request, {"id", "method", "params"})) {
    return RefusedRequest{id, "request must hold exactly id, method and params"};
  }
  const json& method = request["method"];
  std::optional<HostOperation> operation =
      method.is_string() ? operation_named(method.get_ref<const std::string&>()) : std::nullopt;
  if (!operation) return RefusedRequest{id, "unknown method"};
  if (!permissions.grants(*operation)) return RefusedRequest{id, "method not permitted"};
  if (auto problem = check_params(*operation, request["params"], permissions)) return RefusedRequest{id, *problem};

  BridgeRequest accepted{id, *operation, std::nullopt};
  if (*operation == HostOperation::store_token && request["params"]["token"].is_string()) {
    accepted.token = request["params"]["token"].get<std::string>();
  }
  return accepted;
}

}  // namespace velkor
