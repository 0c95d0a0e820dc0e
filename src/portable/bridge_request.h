#pragma once
// Reading one request of the document: {"id": <number>, "method": <text>, "params": <object>}.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "portable/host_operation.h"
#include "portable/restart_notice.h"
#include "portable/stage_pictures.h"
#include "secrets/token_store.h"

namespace velkor {

// saveStagePicture and copyStagePicture: the rectangle, and for saving the name to offer (as the document gave it).
struct PictureRequest {
  StageRect area;
  std::string name;
};

struct BridgeRequest {
  nlohmann::json id;  // echoed unchanged in the answer
  HostOperation operation;
  std::optional<TokenQuery> token_query;  // readToken only
  std::optional<BoundToken> token;        // storeToken only; none removes the stored token
  std::optional<PictureRequest> picture;  // picture operations only
  std::optional<ViewState> view;          // reportViewState only
};

// A request the host will not carry out. `id` is null when the request had no usable id.
struct RefusedRequest {
  nlohmann::json id;
  std::string reason;
};

// Longer texts are refused unread; no real request comes near it.
inline constexpr std::size_t max_request_bytes = 64 * 1024;

// No viewport reaches this far, in CSS pixels: a picture's rectangle lies within it.
inline constexpr double max_stage_extent = 32768;

// Accepts exactly the granted operations with exactly their arguments, of their types, for the permitted window.
std::variant<BridgeRequest, RefusedRequest> read_bridge_request(std::string_view text,
                                                                const PermissionSet& permissions);

}  // namespace velkor
