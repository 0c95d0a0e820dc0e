/*
 * Declares the classes that carry out the platform seams in a browser page. FetchTransport,
 * DesktopHostBridge and DocumentWindow start work in JavaScript and keep each waiting callback in
 * a map under an integer id; JavaScript later hands that id back, and the callback is taken out
 * and run. These three are reached through instance(), because the plain functions exported to
 * JavaScript have no object of their own to call. LocalStorage and LocationAddress hold no data
 * members and need no such bookkeeping.
 */
#pragma once
// The browser's implementations of the platform seams (WebAssembly only).

#include <emscripten/val.h>

#include <functional>
#include <map>
#include <vector>

#include "core/js_value.h"
#include "platform/browser_window.h"
#include "platform/document_address.h"
#include "platform/host_bridge.h"
#include "platform/http_transport.h"
#include "platform/key_value_store.h"

namespace velkor::platform {

class FetchTransport final : public HttpTransport {
 public:
  static FetchTransport& instance();
  void send(HttpRequest request, HttpCallback done) override;
  // Ends the request `id` with a response or a failure. An id that is not waiting is ignored, so a
  // callback runs at most once.
  void complete(int id, HttpResult result);

 private:
  // Ids start at 1 and go up by one per request, so replies may come back in any order and still
  // find their callback.
  int next_id_ = 1;
  std::map<int, HttpCallback> pending_;
};

class LocalStorage final : public KeyValueStore {
 public:
  std::optional<std::string> get(std::string_view key) const override;
  void set(std::string_view key, std::string_view value) override;
  void remove(std::string_view key) override;
};

class LocationAddress final : public DocumentAddress {
 public:
  std::string origin() const override;
  std::string path() const override;
  std::string query() const override;
  void replace(const std::string& path_and_query) override;
};

// Talks to the desktop host through DOM events on the document; the host's
// bridge marks the document element when it is there.
class DesktopHostBridge final : public HostBridge {
 public:
  static DesktopHostBridge& instance();
  void minimize(std::function<void(HostResult<Done>)> done) override;
  void is_maximized(std::function<void(HostResult<bool>)> done) override;
  void maximize(std::function<void(HostResult<Done>)> done) override;
  void unmaximize(std::function<void(HostResult<Done>)> done) override;
  void read_token(const TokenQuery& query, std::function<void(HostResult<std::optional<std::string>>)> done) override;
  void store_token(std::optional<BoundToken> token, std::function<void(HostResult<Done>)> done) override;
  bool reachable() const override;
  void watch_tokens(std::function<void()> changed) override;
  void take_launch_requests(std::function<void(LaunchRequest)> each) override;
  void save_stage_picture(ui::Rect area, const std::string& name,
                          std::function<void(HostResult<std::optional<std::string>>)> done) override;
  void copy_stage_picture(ui::Rect area, std::function<void(HostResult<Done>)> done) override;
  void report_view_state(const std::optional<std::string>& input, bool info_shown) override;

  // Entry points for what the host sends; `detail` is JSON text, and text that does not parse is
  // dropped without a report.
  void answer(const std::string& detail);
  void launched(const std::string& detail);
  void tokens_changed() const;

 private:
  // Sends one operation; `done` hears the host's answer as the operation reads it.
  template <class Op>
  void send(const typename Op::Params& params, std::function<void(HostResult<typename Op::Reply>)> done);

  using Reply = std::function<void(const js::Json& answer)>;
  // The id travels inside the request, and the host's answer has to repeat it as an integer `id`.
  int next_id_ = 1;
  std::map<int, Reply> pending_;
  // Set by the first send, so that the listener for answers is installed once.
  bool listening_ = false;
  // Also guards take_launch_requests: once it is set, further calls do nothing.
  std::function<void(LaunchRequest)> launch_listener_;
  // While empty, no listener for token changes has been installed yet.
  std::function<void()> tokens_watch_;
  // Pushed launches wait until the first start's request has been answered.
  bool first_launch_answered_ = false;
  // Kept in order of arrival and emptied when the first request's answer comes in, even if that
  // answer is a failure.
  std::vector<LaunchRequest> early_launches_;
};

class DocumentWindow final : public BrowserWindow {
 public:
  static DocumentWindow& instance();
  Viewport viewport() const override;
  void on_resize(std::function<void()> listener) override;
  void open(const std::string& url, const std::string& features) override;
  void console_error(const std::string& message, const std::string& failure) override;
  void console_warning(const std::string& message) override;
  void on_key(std::function<bool(const KeyPress&)> listener) override;
  void on_navigation_button(std::function<void(NavigationButton)> listener) override;
  void after(int milliseconds, std::function<void()> callback) override;
  void copy_text(const std::string& text, std::function<void(bool)> done) override;
  void toggle_fullscreen() override;

  void resized();
  bool key_pressed(const KeyPress& press);
  void navigation_button(NavigationButton button);
  void settle(int id, bool outcome);

 private:
  std::function<void()> listener_;
  // The DOM listener is added once; a later on_resize just swaps `listener_`.
  bool listening_ = false;
  // This and `button_listener_` share one installation on the JavaScript side, made when the first
  // of them is set.
  std::function<bool(const KeyPress&)> key_listener_;
  std::function<void(NavigationButton)> button_listener_;
  // Timers and clipboard writes that have not come back yet, by id.
  int next_id_ = 1;
  // The bool is the outcome of a clipboard write; timers ignore it.
  std::map<int, std::function<void(bool)>> pending_;
};

}  // namespace velkor::platform
