#pragma once
// Native stand-ins for the browser seams, each observable by tests.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/browser_window.h"
#include "platform/document_address.h"
#include "platform/host_bridge.h"
#include "platform/key_value_store.h"

namespace velkor::testkit {

class MemoryStore final : public platform::KeyValueStore {
 public:
  std::optional<std::string> get(std::string_view key) const override;
  void set(std::string_view key, std::string_view value) override;
  void remove(std::string_view key) override;
  const std::map<std::string, std::string, std::less<>>& entries() const { return entries_; }

 private:
  std::map<std::string, std::string, std::less<>> entries_;
};

class TestAddress final : public platform::DocumentAddress {
 public:
  std::string origin() const override { return origin_; }
  std::string path() const override { return path_; }
  std::string query() const override { return query_; }
  void replace(const std::string& path_and_query) override;
  void set(std::string path, std::string query) {
    path_ = std::move(path);
    query_ = std::move(query);
  }
  void set_origin(std::string origin) { origin_ = std::move(origin); }
  const std::vector<std::string>& replacements() const { return replacements_; }

 private:
  std::string origin_ = "velkor://app";
  std::string path_ = "/";
  std::string query_;
  std::vector<std::string> replacements_;
};

// A host that answers at once from its fields, or, while `hold` is set,
// queues its answers until the test releases them.
class ScriptedHost final : public platform::HostBridge {
 public:
  bool available = true;  // false: the document runs outside the host
  bool maximized = false;
  bool fail_window_operations = false;
  bool fail_token_operations = false;
  // A token kept with the origin of its provider, handed out only for that origin, as the desktop host does; one
  // without an origin (kept by earlier versions) is bound to the first saved provider asked for it.
  std::optional<std::string> stored_token;
  std::optional<std::string> stored_origin;
  std::vector<std::string> token_queries;  // "origin", followed by " saved" for the saved provider
  platform::LaunchRequest start_launch;    // what takeLaunchRequest answers
  bool fail_pictures = false;
  std::optional<std::string> saved_picture_path = "/home/user/Pictures/picture.png";  // none: the user cancelled
  std::vector<std::string> pictures;  // "x,y,width,height" and, for saves, "|name"
  bool hold = false;
  std::vector<std::string> calls;  // operation names in order
  // Every view state reported, in order: the input ("none" for none) and "|info" or "|no info".
  std::vector<std::string> view_reports;

  void minimize(std::function<void(platform::HostResult<platform::Done>)> done) override;
  void is_maximized(std::function<void(platform::HostResult<bool>)> done) override;
  void maximize(std::function<void(platform::HostResult<platform::Done>)> done) override;
  void unmaximize(std::function<void(platform::HostResult<platform::Done>)> done) override;
  void read_token(const platform::TokenQuery& query,
                  std::function<void(platform::HostResult<std::optional<std::string>>)> done) override;
  void store_token(std::optional<platform::BoundToken> token,
                   std::function<void(platform::HostResult<platform::Done>)> done) override;
  bool reachable() const override { return available; }
  void watch_tokens(std::function<void()> changed) override { tokens_watch_ = std::move(changed); }
  void take_launch_requests(std::function<void(platform::LaunchRequest)> each) override;
  void save_stage_picture(ui::Rect area, const std::string& name,
                          std::function<void(platform::HostResult<std::optional<std::string>>)> done) override;
  void copy_stage_picture(ui::Rect area, std::function<void(platform::HostResult<platform::Done>)> done) override;
  void report_view_state(const std::optional<std::string>& input, bool info_shown) override;

  // A later start of the program, pushed to the document once it took the first.
  void launch(platform::LaunchRequest later);
  // The stored tokens changed, as the host tells whoever stored them.
  void tokens_changed() const {
    if (tokens_watch_) tokens_watch_();
  }

  std::size_t held() const { return queue_.size(); }
  void release_one();
  void release_all();

 private:
  void answer(std::function<void()> reply);
  std::deque<std::function<void()>> queue_;
  std::function<void(platform::LaunchRequest)> launch_listener_;
  std::function<void()> tokens_watch_;
  bool first_launch_answered_ = false;
};

class TestWindow final : public platform::BrowserWindow {
 public:
  platform::Viewport size{1200, 800};
  std::vector<std::string> opened;  // "url|features"
  std::vector<std::string> console_errors;
  std::vector<std::string> console_warnings;

  platform::Viewport viewport() const override { return size; }
  void on_resize(std::function<void()> listener) override { listener_ = std::move(listener); }
  void open(const std::string& url, const std::string& features) override { opened.push_back(url + "|" + features); }
  void console_error(const std::string& message, const std::string& failure) override {
    console_errors.push_back(message + ": " + failure);
  }
  void console_warning(const std::string& message) override { console_warnings.push_back(message); }
  void on_key(std::function<bool(const platform::KeyPress&)> listener) override { key_listener_ = std::move(listener); }
  void on_navigation_button(std::function<void(platform::NavigationButton)> listener) override {
    button_listener_ = std::move(listener);
  }
  void after(int milliseconds, std::function<void()> callback) override;
  void copy_text(const std::string& text, std::function<void(bool)> done) override;
  void toggle_fullscreen() override { ++fullscreen_toggles; }

  void resize(double width, double height);
  // Presses a key in the document; true when the shell used it.
  bool press(platform::KeyPress press);
  void navigation_button(platform::NavigationButton button);
  // Runs the timers that are due by then, in order; time starts at 0.
  void advance(int milliseconds);
  // Runs the one timer that is due first, as one task of the browser; false when none is due.
  bool run_next_task();

  bool clipboard_refuses = false;
  std::vector<std::string> clipboard;  // every text copied, in order
  int fullscreen_toggles = 0;

 private:
  std::function<void()> listener_;
  std::function<bool(const platform::KeyPress&)> key_listener_;
  std::function<void(platform::NavigationButton)> button_listener_;
  int now_ = 0;
  std::multimap<int, std::function<void()>> timers_;
};

}  // namespace velkor::testkit
