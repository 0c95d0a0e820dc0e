#pragma once
// Reading one request of the document: {"id": <number>, "method": <text>, "params": <object>}.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "portable/host_operation.h"

namespace velkor {

struct BridgeRequest {
  nlohmann::json id;  // echoed unchanged in the answer
  HostOperation operation;
  std::optional<std::string> token;  // storeToken only; none removes the stored token
};

// A request the host will not carry out. `id` is null when the request had no usable id.
struct RefusedRequest {
  nlohmann::json id;
  std::string reason;
};

// Longer texts are refused unread; no real request comes near it.
inline constexpr std::size_t max_request_bytes = 64 * 1024;

// Accepts exactly the granted operations with exactly their arguments, of their types, for the permitted window.
std::variant<BridgeRequest, RefusedRequest> read_bridge_request(std::string_view text,
                                                                const PermissionSet& permissions);

}  // namespace velkor
