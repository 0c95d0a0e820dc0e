#include <emscripten/bind.h>

#include <utility>

#include "platform/browser_services.h"

namespace velkor::platform {

using emscripten::val;

namespace {

// Strings come in as JS values (see dispatch_event in browser_dom.web.cpp).
void host_answered(val detail) { DesktopHostBridge::instance().answer(detail.as<std::string>()); }

void host_launched(val detail) { DesktopHostBridge::instance().launched(detail.as<std::string>()); }

bool inside_host() {
  val root = val::global("document")["documentElement"];
  return !root.isNull() && root.call<bool>("hasAttribute", std::string("data-velkor-host"));
}

const char* const window_label = "main";

std::optional<Restart> restart_of(const js::Json* restart) {
  if (!restart || !restart->is_object()) return std::nullopt;
  std::optional<std::string> notice = js::text_of(js::member(*restart, "notice"));
  if (!notice) return std::nullopt;
  const js::Json* info_shown = js::member(*restart, "infoShown");
  return Restart{*notice, js::text_of(js::member(*restart, "input")),
                 !info_shown || !info_shown->is_boolean() || info_shown->get<bool>()};
}

LaunchRequest launch_request_of(const js::Json& message) {
  return {js::text_of(js::member(message, "input")), js::text_of(js::member(message, "apiBaseUrl")),
          restart_of(js::member(message, "restart"))};
}

js::Json area_params(const ui::Rect& area) {
  return {{"window", window_label}, {"x", area.x}, {"y", area.y}, {"width", area.width}, {"height", area.height}};
}

}  // namespace

EMSCRIPTEN_BINDINGS(velkor_host) {
  emscripten::function("velkorHostAnswer", &host_answered);
  emscripten::function("velkorHostLaunch", &host_launched);
}

bool DesktopHostBridge::reachable() const { return inside_host(); }

DesktopHostBridge& DesktopHostBridge::instance() {
  static DesktopHostBridge bridge;
  return bridge;
}

void DesktopHostBridge::call(const std::string& method, js::Json params, Reply reply) {
  if (!inside_host()) {
    reply({false, "The desktop host is not available", nullptr});
    return;
  }
  if (!listening_) {
    listening_ = true;
    val::module_property("velkorListenHost")();
  }
  int id = next_id_++;
  pending_[id] = std::move(reply);
  js::Json request = {{"id", id}, {"method", method}, {"params", std::move(params)}};
  val init = val::object();
  init.set("detail", request.dump());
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
  Reply reply = std::move(it->second);
  pending_.erase(it);
  Answer answer;
  answer.ok = js::truthy(js::member(*message, "ok"));
  if (const js::Json* result = js::member(*message, "result")) answer.result = *result;
  answer.error = js::text_of(js::member(*message, "error")).value_or("The desktop host refused the request");
  reply(std::move(answer));
}

template <class T>
void DesktopHostBridge::window_operation(const std::string& method, std::function<void(HostResult<T>)> done) {
  call(method, {{"window", window_label}}, [done = std::move(done)](Answer answer) {
    if (!answer.ok) return done(HostFailure{answer.error});
    if constexpr (std::is_same_v<T, bool>) {
      if (!answer.result.is_boolean()) return done(HostFailure{"The desktop host gave no answer"});
      done(answer.result.template get<bool>());
    } else {
      done(Done{});
    }
  });
}

void DesktopHostBridge::minimize(std::function<void(HostResult<Done>)> done) {
  window_operation<Done>("minimize", std::move(done));
}

void DesktopHostBridge::is_maximized(std::function<void(HostResult<bool>)> done) {
  window_operation<bool>("isMaximized", std::move(done));
}

void DesktopHostBridge::maximize(std::function<void(HostResult<Done>)> done) {
  window_operation<Done>("maximize", std::move(done));
}

void DesktopHostBridge::unmaximize(std::function<void(HostResult<Done>)> done) {
  window_operation<Done>("unmaximize", std::move(done));
}

void DesktopHostBridge::read_token(const TokenQuery& query,
                                   std::function<void(HostResult<std::optional<std::string>>)> done) {
  call("readToken", {{"origin", query.origin}, {"saved", query.saved}}, [done = std::move(done)](Answer answer) {
    if (!answer.ok) return done(HostFailure{answer.error});
    if (answer.result.is_string()) return done(std::optional<std::string>(answer.result.get<std::string>()));
    done(std::optional<std::string>());
  });
}

void DesktopHostBridge::store_token(std::optional<BoundToken> token, std::function<void(HostResult<Done>)> done) {
  js::Json params = {{"token", nullptr}};
  if (token) params = {{"token", token->token}, {"origin", token->origin}};
  call("storeToken", std::move(params), [done = std::move(done)](Answer answer) {
    if (!answer.ok) return done(HostFailure{answer.error});
    done(Done{});
  });
}

void DesktopHostBridge::take_launch_requests(std::function<void(LaunchRequest)> each) {
  if (!inside_host() || launch_listener_) return;
  launch_listener_ = std::move(each);
  val::module_property("velkorListenLaunches")();
  call("takeLaunchRequest", js::Json::object(), [this](Answer answer) {
    if (answer.ok && answer.result.is_object()) launch_listener_(launch_request_of(answer.result));
    first_launch_answered_ = true;
    for (LaunchRequest& early : std::exchange(early_launches_, {})) launch_listener_(std::move(early));
  });
}

void DesktopHostBridge::launched(const std::string& detail) {
  auto message = js::parse(detail);
  if (!message || !message->is_object() || !launch_listener_) return;
  if (first_launch_answered_) {
    launch_listener_(launch_request_of(*message));
  } else {
    early_launches_.push_back(launch_request_of(*message));
  }
}

void DesktopHostBridge::save_stage_picture(ui::Rect area, const std::string& name,
                                           std::function<void(HostResult<std::optional<std::string>>)> done) {
  js::Json params = area_params(area);
  params["name"] = name;
  call("saveStagePicture", std::move(params), [done = std::move(done)](Answer answer) {
    if (!answer.ok) return done(HostFailure{answer.error});
    done(answer.result.is_string() ? std::optional<std::string>(answer.result.get<std::string>()) : std::nullopt);
  });
}

void DesktopHostBridge::copy_stage_picture(ui::Rect area, std::function<void(HostResult<Done>)> done) {
  call("copyStagePicture", area_params(area), [done = std::move(done)](Answer answer) {
    if (!answer.ok) return done(HostFailure{answer.error});
    done(Done{});
  });
}

void DesktopHostBridge::report_view_state(const std::optional<std::string>& input, bool info_shown) {
  if (!inside_host()) return;
  js::Json params = {{"input", input ? js::Json(*input) : js::Json(nullptr)}, {"infoShown", info_shown}};
  call("reportViewState", std::move(params), [](Answer) {});
}

}  // namespace velkor::platform
