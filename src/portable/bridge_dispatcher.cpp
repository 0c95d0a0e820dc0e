/*
 * Carries one bridge request from text to answer. The text is read and checked, then the resulting
 * variant is visited, and the type it holds picks the overload that runs the operation on the
 * shared services. Each overload gets a callback that already holds the request's id, and either
 * calls it itself or hands it to a service that may answer later. A request that fails its checks
 * is answered straight away and reaches no service.
 */
#include "portable/bridge_dispatcher.h"

#include <utility>
#include <variant>

#include "portable/bridge_request.h"
#include "portable/bridge_response.h"
#include "portable/picture_file_name.h"

namespace velkor {
namespace {

using Services = BridgeDispatcher::Services;
using Respond = BridgeDispatcher::Respond;

// Answers one request exactly once, with the reply its operation has.
template <class Op>
using Answer = std::function<void(ErrorOr<typename Op::Reply>)>;

// Binds the id and the responder by value, because a service may call the result after the request
// is gone. An error's message becomes a failure text with the same id.
template <class Op>
Answer<Op> answer_to(nlohmann::json id, Respond respond) {
  return [id = std::move(id), respond = std::move(respond)](ErrorOr<typename Op::Reply> reply) {
    respond(reply ? response_text(protocol::answer_json<Op>(id, reply.value()))
                  : failure_response(id, reply.error().message));
  };
}

void carry_out(Services& services, const Call<protocol::Minimize>&, const Answer<protocol::Minimize>& answer) {
  services.window.minimize();
  answer(protocol::Done{});
}

void carry_out(Services& services, const Call<protocol::IsMaximized>&, const Answer<protocol::IsMaximized>& answer) {
  answer(services.window.is_maximized());
}

void carry_out(Services& services, const Call<protocol::Maximize>&, const Answer<protocol::Maximize>& answer) {
  services.window.maximize();
  answer(protocol::Done{});
}

void carry_out(Services& services, const Call<protocol::Unmaximize>&, const Answer<protocol::Unmaximize>& answer) {
  services.window.unmaximize();
  answer(protocol::Done{});
}

void carry_out(Services& services, const Call<protocol::ReadToken>& call, Answer<protocol::ReadToken> answer) {
  services.tokens.read(call.params, std::move(answer));
}

void carry_out(Services& services, Call<protocol::StoreToken>& call, Answer<protocol::StoreToken> answer) {
  services.tokens.store(std::move(call.params.token), std::move(answer));
}

void carry_out(Services& services, const Call<protocol::TakeLaunchRequest>&,
               const Answer<protocol::TakeLaunchRequest>& answer) {
  // The lambda borrows answer and services, so it has to run before this function returns.
  services.launches.take([&](const LaunchRequest& start) {
    // Fetched inside the callback, since take_restart gives its notice only once: asking earlier
    // could use it up with no answer to carry it.
    std::optional<RestartNotice> restart = services.content.take_restart();
    answer(launch_record(start, restart ? std::optional(restart_record(*restart)) : std::nullopt));
  });
}

void carry_out(Services& services, const Call<protocol::SaveStagePicture>& call,
               Answer<protocol::SaveStagePicture> answer) {
  services.pictures.save(call.params.area, picture_file_name(call.params.name), std::move(answer));
}

void carry_out(Services& services, const Call<protocol::CopyStagePicture>& call,
               Answer<protocol::CopyStagePicture> answer) {
  services.pictures.copy(call.params.area, std::move(answer));
}

void carry_out(Services& services, const Call<protocol::ReportViewState>& call,
               const Answer<protocol::ReportViewState>& answer) {
  services.content.view_reported(call.params);
  answer(protocol::Done{});
}

}  // namespace

void BridgeDispatcher::handle(std::string_view request_text, Respond respond) {
  auto read = read_bridge_request(request_text, permissions_);
  if (!read) {
    respond(failure_response(read.error().id, read.error().reason));
    return;
  }
  BridgeRequest request = std::move(read).value();
  // The overload is chosen at compile time, so an operation without one does not build. call stays
  // non-const to let StoreToken move its token out, and moving request.id leaves request.call
  // intact.
  std::visit(
      [&](auto& call) {
        using Op = typename std::remove_cvref_t<decltype(call)>::Operation;
        carry_out(services_, call, answer_to<Op>(std::move(request.id), std::move(respond)));
      },
      request.call);
}

}  // namespace velkor
