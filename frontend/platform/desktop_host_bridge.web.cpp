/*
 * Exchanges JSON messages with the desktop host through DOM events. An operation goes through
 * send, which files its callback under a new id and dispatches the request; the answer comes back
 * through the exported velkorHostAnswer to answer(), which finds the callback by that id. Launches
 * and token changes are pushed by the host without an id and go to listeners registered
 * beforehand. Outside the host, requests fail at once and listeners are not registered.
 */
#include <emscripten/bind.h>

#include <utility>

#include "platform/browser_services.h"

namespace velkor::platform {

using emscripten::val;

namespace {

// Strings come in as JS values (see dispatch_event in browser_dom.web.cpp).
void host_answered(val detail) { DesktopHostBridge::instance().answer(detail.as<std::string>()); }

void host_launched(val detail) { DesktopHostBridge::instance().launched(detail.as<std::string>()); }

void host_tokens_changed() { DesktopHostBridge::instance().tokens_changed(); }

// Looked up afresh on each call, so the result follows the attribute if it is added or removed
// while the page runs.
bool inside_host() {
  val root = val::global("document")["documentElement"];
  return !root.isNull() && root.call<bool>("hasAttribute", std::string("data-velkor-host"));
}

// Goes first in the parameters of the window and picture operations; token, launch and view-state
// requests carry no label.
const char* const window_label = "main";

protocol::Area area_of(const ui::Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

}  // namespace

// JavaScript finds these functions on the module object by the quoted names, so a rename has to be
// made on both sides.
EMSCRIPTEN_BINDINGS(velkor_host) {
  emscripten::function("velkorHostAnswer", &host_answered);
  emscripten::function("velkorHostLaunch", &host_launched);
  emscripten::function("velkorHostTokensChanged", &host_tokens_changed);
}

bool DesktopHostBridge::reachable() const { return inside_host(); }

void DesktopHostBridge::watch_tokens(std::function<void()> changed) {
  if (!inside_host()) return;
  // Tested before the assignment below: a second watcher replaces the first without installing
  // another listener.
  if (!tokens_watch_) val::module_property("velkorListenTokenChanges")();
  tokens_watch_ = std::move(changed);
}

void DesktopHostBridge::tokens_changed() const {
  if (tokens_watch_) tokens_watch_();
}

DesktopHostBridge& DesktopHostBridge::instance() {
  static DesktopHostBridge bridge;
  return bridge;
}

// Op supplies the parameter type, the reply type and the encoding. Outside the host, `done` runs
// with a failure before send returns, so callers must be ready for an immediate callback.
template <class Op>
void DesktopHostBridge::send(const typename Op::Params& params,
                             std::function<void(HostResult<typename Op::Reply>)> done) {
  if (!inside_host()) {
    done(HostFailure{"The desktop host is not available"});
    return;
  }
  if (!listening_) {
    listening_ = true;
    // Has to happen before the first request is dispatched, or its answer could go unheard.
    val::module_property("velkorListenHost")();
  }
  int id = next_id_++;
  // Stored before the dispatch, since dispatchEvent runs its listeners synchronously and an answer
  // may arrive inside that call. The lambda remembers Op, because answer() knows nothing but the
  // id.
  pending_[id] = [done = std::move(done)](const js::Json& answer) { done(protocol::read_answer<Op>(answer)); };
  val init = val::object();
  init.set("detail", protocol::request_json<Op>(id, params).dump());
  val event = val::global("CustomEvent").new_(std::string("velkor:host-request"), init);
  val::global("document").call<bool>("dispatchEvent", event);
}

void DesktopHostBridge::answer(const std::string& detail) {
  auto message = js::parse(detail);
  if (!message || !message->is_object()) return;
  const js::Json* id = js::member(*message, "id");
  if (!id || !id->is_number_integer()) return;
  auto it = pending_.find(id->get<int>());
  if (it == pending_.end()) return;
  // Taken out of the map before it runs: the reply may send a new request, which changes the map,
  // and a repeated answer finds nothing.
  Reply reply = std::move(it->second);
  pending_.erase(it);
  reply(*message);
}

void DesktopHostBridge::minimize(std::function<void(HostResult<Done>)> done) {
  send<protocol::Minimize>({window_label}, std::move(done));
}

void DesktopHostBridge::is_maximized(std::function<void(HostResult<bool>)> done) {
  send<protocol::IsMaximized>({window_label}, std::move(done));
}

void DesktopHostBridge::maximize(std::function<void(HostResult<Done>)> done) {
  send<protocol::Maximize>({window_label}, std::move(done));
}

void DesktopHostBridge::unmaximize(std::function<void(HostResult<Done>)> done) {
  send<protocol::Unmaximize>({window_label}, std::move(done));
}

void DesktopHostBridge::read_token(const TokenQuery& query,
                                   std::function<void(HostResult<std::optional<std::string>>)> done) {
  send<protocol::ReadToken>(query, std::move(done));
}

void DesktopHostBridge::store_token(std::optional<BoundToken> token, std::function<void(HostResult<Done>)> done) {
  send<protocol::StoreToken>({std::move(token)}, std::move(done));
}

// Launches pushed while the first request is still open are held back. If B and C arrive before
// the answer A, the listener gets A, B, C; if the first request fails, it gets B, C.
void DesktopHostBridge::take_launch_requests(std::function<void(LaunchRequest)> each) {
  if (!inside_host() || launch_listener_) return;
  launch_listener_ = std::move(each);
  // Listening starts before the request goes out, so a launch pushed in between is queued rather
  // than lost.
  val::module_property("velkorListenLaunches")();
  send<protocol::TakeLaunchRequest>({}, [this](HostResult<LaunchRequest> first) {
    if (first) launch_listener_(std::move(first).value());
    // Set after the first delivery, so a launch arriving while the listener handles that one still
    // queues behind it.
    first_launch_answered_ = true;
    // The exchange empties the member first, leaving the loop a vector that nothing else can
    // change.
    for (LaunchRequest& early : std::exchange(early_launches_, {})) launch_listener_(std::move(early));
  });
}

// Dropped when no listener is set, or when the text does not parse or decode as a launch request.
void DesktopHostBridge::launched(const std::string& detail) {
  auto message = js::parse(detail);
  if (!message || !launch_listener_) return;
  auto later = protocol::Codec<LaunchRequest>::decode(*message);
  if (!later) return;
  if (first_launch_answered_) {
    launch_listener_(std::move(later).value());
  } else {
    early_launches_.push_back(std::move(later).value());
  }
}

void DesktopHostBridge::save_stage_picture(ui::Rect area, const std::string& name,
                                           std::function<void(HostResult<std::optional<std::string>>)> done) {
  send<protocol::SaveStagePicture>({window_label, area_of(area), name}, std::move(done));
}

void DesktopHostBridge::copy_stage_picture(ui::Rect area, std::function<void(HostResult<Done>)> done) {
  send<protocol::CopyStagePicture>({window_label, area_of(area)}, std::move(done));
}

void DesktopHostBridge::report_view_state(const std::optional<std::string>& input, bool info_shown) {
  if (!inside_host()) return;
  // The empty callback discards the result; a failed report goes unnoticed by the caller.
  send<protocol::ReportViewState>({input, info_shown}, [](HostResult<Done>) {});
}

}  // namespace velkor::platform
