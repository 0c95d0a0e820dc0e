/*
 * Turns platform events into calls on the watchdog, the launch queue, the dispatcher and the
 * relay, and carries out what the watchdog orders through the backend's primitives. Each watchdog
 * event takes one path: its orders go to follow, which acts on them, brings the warning into line
 * and rearms the timer. start has to come first, because messages and relay calls are refused
 * until it has built the dispatcher and the relay.
 */
#include "portable/host_driver.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "portable/bridge_response.h"
#include "portable/launch_request.h"
#include "portable/message_gate.h"

namespace velkor {

Moment steady_clock_now() {
  return std::chrono::duration_cast<Moment>(std::chrono::steady_clock::now().time_since_epoch());
}

HostDriver::HostDriver(const PermissionSet& permissions, const Origin& app_origin, LaunchRequest first, Clock clock)
    : permissions_(permissions),
      app_origin_(app_origin),
      clock_(std::move(clock)),
      launches_(std::move(first), [this](const LaunchRequest& later) { push_launch_impl(launch_text(later)); }) {}

void HostDriver::start(HostServices services) {
  // The dispatcher's services refer to *tokens_, so the store is built first; the document loads
  // once its messages can be handled.
  tokens_.emplace(services.tokens, [this] { push_tokens_changed_impl(); });
  dispatcher_.emplace(permissions_,
                      BridgeDispatcher::Services{services.window, *tokens_, launches_, services.pictures, watchdog_});
  if (services.http) relay_.emplace(app_origin_, *tokens_, *services.http);
  load_app_impl();
  schedule();
}

void HostDriver::launch(LaunchRequest later) {
  // A start with neither value adds nothing to the queue and only raises the window.
  if (later.input || later.api_base_url) launches_.arrive(std::move(later));
  bring_to_front_impl();
}

void HostDriver::message(std::string_view sender, std::string_view shown, std::string_view text, Respond respond) {
  if (!dispatcher_ || !from_app_document(sender, shown, app_origin_)) {
    respond(failure_response(nullptr, "not the app's document"));
    return;
  }
  dispatcher_->handle(text, std::move(respond));
}

void HostDriver::relay(const RelayCall& call, ApiRelay::Answer answer) {
  if (!relay_) {
    answer(refused_answer());
    return;
  }
  relay_->handle(call, std::move(answer));
}

void HostDriver::content_responsive(bool responsive) { follow(watchdog_.engine_reported(responsive, clock_())); }

void HostDriver::content_ended(ProcessEnd end) { follow(watchdog_.process_ended(end, clock_())); }

void HostDriver::ping_answered() { follow(watchdog_.ping_answered(clock_())); }

void HostDriver::warning_answered(NotRespondingChoice choice) {
  follow(choice == NotRespondingChoice::Stop ? watchdog_.stop_chosen(clock_()) : watchdog_.wait_chosen(clock_()));
}

void HostDriver::timer_fired() { follow(watchdog_.tick(clock_())); }

void HostDriver::follow(WatchdogOrders orders) {
  // The stopped process's end may be reported inside the call, and the restart run there: what comes after reads
  // the watchdog afresh.
  if (orders.stop_content && !stop_content_impl()) {
    // There was no process to end, so no end will be reported. Without this call the watchdog
    // would stay in its stopping state, where next_tick is empty and tick orders nothing. The
    // recursion is one level deep, since process_ended orders only a restart.
    follow(watchdog_.process_ended(ProcessEnd::Stopped, clock_()));
    return;
  }
  if (orders.restart_document) {
    launches_.reloading();
    load_app_impl();
  }
  if (orders.ping) ping_impl();
  if (bool shown = watchdog_.warning_shown(); shown != warning_shown_) {
    warning_shown_ = shown;
    show_warning_impl(shown);
  }
  schedule();
}

void HostDriver::schedule() {
  std::optional<Moment> next = watchdog_.next_tick();
  // An overdue tick gets zero delay: due at 5000 and read at 5200, -200 becomes 0.
  set_timer_impl(next ? std::optional(std::max(Moment{0}, *next - clock_())) : std::nullopt);
}

}  // namespace velkor
