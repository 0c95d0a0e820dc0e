/*
 * Turns request text into a typed call or a refusal, with checks running from the outside in:
 * size, JSON shape, id, key set, method name, then permission and parameters for the operation
 * found. Once the id is known, every later refusal carries it, so the sender can match the failure
 * to its request.
 */
#include "portable/bridge_request.h"

#include <utility>

namespace velkor {
namespace {

using nlohmann::json;

template <class Op>
ErrorOr<BridgeRequest, RefusedRequest> read_call(const json& id, const json& params, const PermissionSet& permissions) {
  // Checked before the parameters, so a method that is not granted gets the same answer whatever
  // its parameters hold.
  if (!permissions.grants(Op::id)) return RefusedRequest{id, "method not permitted"};
  if (!params.is_object()) return RefusedRequest{id, "params must be an object"};
  auto checked = protocol::Codec<typename Op::Params>::decode(params);
  if (!checked) return RefusedRequest{id, checked.error().reason};
  // Only parameter types with a window member get this test; for the others the branch is
  // discarded at compile time.
  if constexpr (requires { checked.value().window; }) {
    if (checked.value().window != permissions.window_label) return RefusedRequest{id, "unknown window"};
  }
  return BridgeRequest{id, Op::id, Call<Op>{std::move(checked).value()}};
}

}  // namespace

ErrorOr<BridgeRequest, RefusedRequest> read_bridge_request(std::string_view text, const PermissionSet& permissions) {
  if (text.size() > max_request_bytes) return RefusedRequest{nullptr, "request too long"};
  json request = json::parse(text, nullptr, false);
  if (!request.is_object()) return RefusedRequest{nullptr, "request must be a JSON object"};
  if (!request.contains("id") || !request["id"].is_number()) {
    return RefusedRequest{nullptr, "request id must be a number"};
  }
  json id = request["id"];
  if (!protocol::wire::has_exactly_keys(request, {"id", "method", "params"})) {
    return RefusedRequest{id, "request must hold exactly id, method and params"};
  }
  const json& method = request["method"];
  RefusedRequest unknown{id, "unknown method"};
  if (!method.is_string()) return unknown;
  return protocol::with_operation(
      method.get_ref<const std::string&>(),
      [&](auto operation) { return read_call<decltype(operation)>(id, request["params"], permissions); },
      ErrorOr<BridgeRequest, RefusedRequest>(std::move(unknown)));
}

}  // namespace velkor
