#include "portable/bridge_dispatcher.h"

#include <utility>
#include <variant>

#include "portable/bridge_request.h"
#include "portable/bridge_response.h"

namespace velkor {

void BridgeDispatcher::handle(std::string_view request_text, Respond respond) {
  auto read = read_bridge_request(request_text, permissions_);
  if (auto* refused = std::get_if<RefusedRequest>(&read)) {
    respond(failure_response(refused->id, refused->reason));
    return;
  }
  BridgeRequest request = std::get<BridgeRequest>(std::move(read));
  const nlohmann::json& id = request.id;

  switch (request.operation) {
    case HostOperation::minimize:
      window_.minimize();
      respond(success_response(id, nullptr));
      return;
    case HostOperation::is_maximized: respond(success_response(id, window_.is_maximized())); return;
    case HostOperation::maximize:
      window_.maximize();
      respond(success_response(id, nullptr));
      return;
    case HostOperation::unmaximize:
      window_.unmaximize();
      respond(success_response(id, nullptr));
      return;
    case HostOperation::read_token:
      tokens_.read([id, respond = std::move(respond)](Result<std::optional<std::string>> token) {
        if (!token) {
          respond(failure_response(id, token.error().message));
        } else if (token.value()) {
          respond(success_response(id, *token.value()));
        } else {
          respond(success_response(id, nullptr));
        }
      });
      return;
    case HostOperation::store_token:
      tokens_.store(std::move(request.token), [id, respond = std::move(respond)](Status stored) {
        respond(stored ? success_response(id, nullptr) : failure_response(id, stored.error().message));
      });
      return;
  }
}

}  // namespace velkor
