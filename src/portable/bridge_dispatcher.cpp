#include "portable/bridge_dispatcher.h"

#include <utility>
#include <variant>

#include "portable/bridge_request.h"
#include "portable/bridge_response.h"
#include "portable/picture_file_name.h"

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
      services_.window.minimize();
      respond(success_response(id, nullptr));
      return;
    case HostOperation::is_maximized: respond(success_response(id, services_.window.is_maximized())); return;
    case HostOperation::maximize:
      services_.window.maximize();
      respond(success_response(id, nullptr));
      return;
    case HostOperation::unmaximize:
      services_.window.unmaximize();
      respond(success_response(id, nullptr));
      return;
    case HostOperation::read_token:
      services_.tokens.read(*request.token_query,
                            [id, respond = std::move(respond)](Result<std::optional<std::string>> token) {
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
      services_.tokens.store(std::move(request.token), [id, respond = std::move(respond)](Status stored) {
        respond(stored ? success_response(id, nullptr) : failure_response(id, stored.error().message));
      });
      return;
    case HostOperation::take_launch_request:
      services_.launches.take([&](const LaunchRequest& start) {
        nlohmann::json answer = launch_json(start);
        std::optional<RestartNotice> restart = services_.content.take_restart();
        answer["restart"] = restart ? restart_json(*restart) : nlohmann::json(nullptr);
        respond(success_response(id, answer));
      });
      return;
    case HostOperation::save_stage_picture: {
      PictureRequest& picture = *request.picture;
      services_.pictures.save(picture.area, picture_file_name(picture.name),
                              [id, respond = std::move(respond)](Result<std::optional<std::string>> saved) {
                                if (!saved) return respond(failure_response(id, saved.error().message));
                                const auto& path = saved.value();
                                respond(success_response(id, path ? nlohmann::json(*path) : nlohmann::json(nullptr)));
                              });
      return;
    }
    case HostOperation::report_view_state:
      services_.content.view_reported(request.view.value_or(ViewState{}));
      respond(success_response(id, nullptr));
      return;
    case HostOperation::copy_stage_picture:
      services_.pictures.copy(request.picture->area, [id, respond = std::move(respond)](Status copied) {
        respond(copied ? success_response(id, nullptr) : failure_response(id, copied.error().message));
      });
      return;
  }
}

}  // namespace velkor
