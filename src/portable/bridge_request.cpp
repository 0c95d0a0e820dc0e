#include "portable/bridge_request.h"

#include <cmath>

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

std::optional<std::string> check_window(const json& params, const PermissionSet& permissions) {
  if (!params["window"].is_string()) return "window must be a label";
  if (params["window"].get_ref<const std::string&>() != permissions.window_label) return "unknown window";
  return std::nullopt;
}

// A token belongs to one provider, named by its origin alone.
std::optional<std::string> check_origin(const json& params) {
  if (!params["origin"].is_string() || !web_origin(params["origin"].get_ref<const std::string&>())) {
    return "origin must be an http:// or https:// origin";
  }
  return std::nullopt;
}

bool finite_number(const json& value) { return value.is_number() && std::isfinite(value.get<double>()); }

std::optional<std::string> check_area(const json& params) {
  for (const char* key : {"x", "y", "width", "height"}) {
    if (!finite_number(params[key]) || params[key].get<double>() < 0) return "x, y, width and height must be numbers";
  }
  double x = params["x"].get<double>(), y = params["y"].get<double>();
  double width = params["width"].get<double>(), height = params["height"].get<double>();
  if (width < 1 || height < 1) return "the rectangle must be at least 1 x 1";
  if (x + width > max_stage_extent || y + height > max_stage_extent) return "the rectangle lies outside any viewport";
  return std::nullopt;
}

std::optional<std::string> check_params(HostOperation operation, const json& params, const PermissionSet& permissions) {
  if (!params.is_object()) return "params must be an object";
  switch (operation) {
    case HostOperation::minimize:
    case HostOperation::is_maximized:
    case HostOperation::maximize:
    case HostOperation::unmaximize:
      if (!has_exactly_keys(params, {"window"})) return "params must be {\"window\": <label>}";
      return check_window(params, permissions);
    case HostOperation::store_token: {
      if (params.contains("token") && params["token"].is_null()) {
        if (!has_exactly_keys(params, {"token"})) return "params must be {\"token\": null} to remove the token";
        return std::nullopt;
      }
      if (!has_exactly_keys(params, {"token", "origin"})) return "params must be {\"token\", \"origin\"}";
      if (!params["token"].is_string()) return "token must be a text or null";
      return check_origin(params);
    }
    case HostOperation::read_token:
      if (!has_exactly_keys(params, {"origin", "saved"})) return "params must be {\"origin\", \"saved\"}";
      if (!params["saved"].is_boolean()) return "saved must be true or false";
      return check_origin(params);
    case HostOperation::take_launch_request:
      if (!params.empty()) return "params must be empty";
      return std::nullopt;
    case HostOperation::save_stage_picture:
      if (!has_exactly_keys(params, {"window", "x", "y", "width", "height", "name"})) {
        return "params must be {\"window\", \"x\", \"y\", \"width\", \"height\", \"name\"}";
      }
      if (!params["name"].is_string()) return "name must be a text";
      if (auto problem = check_window(params, permissions)) return problem;
      return check_area(params);
    case HostOperation::copy_stage_picture:
      if (!has_exactly_keys(params, {"window", "x", "y", "width", "height"})) {
        return "params must be {\"window\", \"x\", \"y\", \"width\", \"height\"}";
      }
      if (auto problem = check_window(params, permissions)) return problem;
      return check_area(params);
    case HostOperation::report_view_state:
      if (!has_exactly_keys(params, {"input", "infoShown"})) return "params must be {\"input\", \"infoShown\"}";
      if (!params["input"].is_string() && !params["input"].is_null()) return "input must be a text or null";
      if (!params["infoShown"].is_boolean()) return "infoShown must be true or false";
      return std::nullopt;
  }
  return "unknown method";
}

PictureRequest picture_of(const json& params) {
  StageRect area{params["x"].get<double>(), params["y"].get<double>(), params["width"].get<double>(),
                 params["height"].get<double>()};
  return {area, params.contains("name") ? params["name"].get<std::string>() : std::string()};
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

  const json& params = request["params"];
  BridgeRequest accepted{id, *operation, std::nullopt, std::nullopt, std::nullopt};
  if (*operation == HostOperation::read_token) {
    accepted.token_query = TokenQuery{*web_origin(params["origin"].get<std::string>()), params["saved"].get<bool>()};
  }
  if (*operation == HostOperation::store_token && params["token"].is_string()) {
    accepted.token = BoundToken{params["token"].get<std::string>(), *web_origin(params["origin"].get<std::string>())};
  }
  if (*operation == HostOperation::save_stage_picture || *operation == HostOperation::copy_stage_picture) {
    accepted.picture = picture_of(params);
  }
  if (*operation == HostOperation::report_view_state) {
    const json& input = params["input"];
    accepted.view = ViewState{input.is_string() ? std::optional(input.get<std::string>()) : std::nullopt,
                              params["infoShown"].get<bool>()};
  }
  return accepted;
}

}  // namespace velkor
