#pragma once
// Reading one request of the document: {"id": <number>, "method": <text>, "params": <object>}.

#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include <nlohmann/json.hpp>

#include "common/error_or.h"
#include "common/host_protocol.h"
#include "portable/host_operation.h"

namespace velkor {

// One operation asked for, with its checked parameters.
template <class Op>
struct Call {
  using Operation = Op;
  typename Op::Params params;
};

template <class Operations>
struct CallOfEach;
template <class... Op>
struct CallOfEach<std::tuple<Op...>> {
  using type = std::variant<Call<Op>...>;
};
using AnyCall = CallOfEach<protocol::Operations>::type;

struct BridgeRequest {
  nlohmann::json id;  // echoed unchanged in the answer
  HostOperation operation;
  AnyCall call;
};

// A request the host will not carry out. `id` is null when the request had no usable id.
struct RefusedRequest {
  nlohmann::json id;
  std::string reason;
};

// Longer texts are refused unread; no real request comes near it.
inline constexpr std::size_t max_request_bytes = 64 * 1024;

// Accepts exactly the granted operations with exactly their arguments, of their types, for the permitted window.
ErrorOr<BridgeRequest, RefusedRequest> read_bridge_request(std::string_view text, const PermissionSet& permissions);

}  // namespace velkor
