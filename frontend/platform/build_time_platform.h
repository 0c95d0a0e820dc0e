#pragma once
// The seams as they stand while the build draws the shell's first view into index.html: a first start in the
// desktop window, with nothing stored, no input and no network. Every start shows that view until the module
// takes it over, so these are fixed values, not settings.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/browser_window.h"
#include "platform/document_address.h"
#include "platform/host_bridge.h"
#include "platform/http_transport.h"
#include "platform/key_value_store.h"

namespace velkor::platform::build_time {

// Nothing is stored yet; what the view stores while drawing is dropped.
class EmptyStore final : public KeyValueStore {
 public:
  std::optional<std::string> get(std::string_view) const override { return std::nullopt; }
  void set(std::string_view, std::string_view) override {}
  void remove(std::string_view) override {}
};

// The page's address in the desktop window, without a query.
class StartAddress final : public DocumentAddress {
 public:
  std::string origin() const override { return "velkor://app"; }
  std::string path() const override { return "/"; }
  std::string query() const override { return {}; }
  void replace(const std::string&) override {}
};

// The desktop host, there to be reached, with no stored token and started without input or provider. It answers
// at once, so the drawn view already shows its answers. Operations on the window, the token store or pictures
// have nothing to act on at build time and fail.
class StartHost final : public HostBridge {
 public:
  void minimize(std::function<void(HostResult<Done>)> done) override;
  void is_maximized(std::function<void(HostResult<bool>)> done) override;
  void maximize(std::function<void(HostResult<Done>)> done) override;
  void unmaximize(std::function<void(HostResult<Done>)> done) override;
  void read_token(const TokenQuery& query, std::function<void(HostResult<std::optional<std::string>>)> done) override;
  void store_token(std::optional<BoundToken> token, std::function<void(HostResult<Done>)> done) override;
  bool reachable() const override { return true; }
  void watch_tokens(std::function<void()>) override {}
  void take_launch_requests(std::function<void(LaunchRequest)> each) override;
  void save_stage_picture(ui::Rect area, const std::string& name,
                          std::function<void(HostResult<std::optional<std::string>>)> done) override;
  void copy_stage_picture(ui::Rect area, std::function<void(HostResult<Done>)> done) override;
  void report_view_state(const std::optional<std::string>&, bool) override {}
};

// A window of 1200 × 800 CSS pixels, the size the stage is laid out for until the module measures the real
// one. No time passes while drawing, so timers never run; console entries go to standard error.
class StartWindow final : public BrowserWindow {
 public:
  Viewport viewport() const override { return {1200, 800}; }
  void on_resize(std::function<void()>) override {}
  void open(const std::string&, const std::string&) override {}
  void console_error(const std::string& message, const std::string& failure) override;
  void console_warning(const std::string& message) override;
  void on_key(std::function<bool(const KeyPress&)>) override {}
  void on_navigation_button(std::function<void(NavigationButton)>) override {}
  void after(int, std::function<void()>) override {}
  void copy_text(const std::string&, std::function<void(bool)> done) override;
  void toggle_fullscreen() override {}
};

// No network: requests are counted and never answered. A first view must not wait for one.
class OfflineTransport final : public HttpTransport {
 public:
  void send(HttpRequest, HttpCallback) override { ++sent_; }
  std::size_t sent() const { return sent_; }

 private:
  std::size_t sent_ = 0;
};

}  // namespace velkor::platform::build_time
