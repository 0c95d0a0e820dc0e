#include "win32/app_window.h"

#include "win32/bridge_script.h"
#include "win32/wide_text.h"
#include "win32/window_placement_keeper.h"

namespace velkor::win32 {

AppWindow::AppWindow(const AppConfig& config, HMODULE loader, LaunchRequest first)
    : HostDriver(config.permissions, config.content.origin, std::move(first)),
      config_(config),
      frame_(config, WindowPlacementKeeper(window_state_file(config.identity.identifier), config.window.width,
                                           config.window.height)),
      window_operations_(frame_.handle()) {
  if (!frame_.handle()) return;
  view_.emplace(frame_.handle(), config, loader,
                WebViewEvents{
                    [this](WebMessage received) {
                      message(received.sender, received.shown, received.text, [this](std::string answer) {
                        if (view_) view_->post(response_message(answer));
                      });
                    },
                    [this](ProcessEnd end) { content_ended(end); },
                    [this] { content_responsive(false); },
                    [this](std::string why) { failed(why); },
                    [this](UINT key) { return content_watch_ && content_watch_->bar().press(key); },
                    [this](const RelayCall& call, ApiRelay::Answer answer) { relay(call, std::move(answer)); },
                });
  pictures_.emplace(*view_, frame_.handle());
  content_watch_.emplace(frame_.handle(), *view_, *this, [this] { rearrange(); });
  frame_.hold(this);
  start({window_operations_, tokens_, *pictures_, &http_});
}

AppWindow::~AppWindow() { frame_.hold(nullptr); }

void AppWindow::push_launch_impl(const std::string& launch) { view_->post(launch_message(launch)); }

void AppWindow::push_tokens_changed_impl() { view_->post(tokens_changed_message()); }

void AppWindow::arrange(const RECT& client) {
  if (!content_watch_) return;
  NotRespondingBar& bar = content_watch_->bar();
  bar.place(client);
  RECT below = client;
  below.top += bar.height();
  view_->place(below);
}

void AppWindow::moved() {
  if (view_) view_->parent_moved();
}

void AppWindow::focus() {
  if (view_) view_->focus();
}

// WebView2 asks to be closed while its parent window still exists.
void AppWindow::closing() {
  if (view_) view_->close();
}

void AppWindow::rearrange() {
  RECT client;
  if (GetClientRect(frame_.handle(), &client)) arrange(client);
}

// Without its web view the window has nothing to show: it says why and closes.
void AppWindow::failed(const std::string& why) {
  std::wstring text = L"The window's web view could not start: " + wide_from_utf8(why) + L".";
  MessageBoxW(frame_.handle(), text.c_str(), wide_from_utf8(config_.identity.product_name).c_str(),
              MB_OK | MB_ICONERROR);
  PostMessageW(frame_.handle(), WM_CLOSE, 0, 0);
}

}  // namespace velkor::win32
