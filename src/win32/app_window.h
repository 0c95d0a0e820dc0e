#pragma once
// The window `main` on Windows, with its WebView2 web view showing the app's document, driven by the host
// driver, and everything the document may reach through it: the four window operations, the token, the view
// state, stage pictures and later starts.

#include <windows.h>

#include <optional>

#include "lib/app_config.h"
#include "portable/host_driver.h"
#include "win32/content_watch.h"
#include "win32/credential_manager_token_store.h"
#include "win32/main_window.h"
#include "win32/web_view.h"
#include "win32/win32_stage_pictures.h"
#include "win32/win32_window_operations.h"
#include "win32/win_http_client.h"

namespace velkor::win32 {

class AppWindow final : public WindowContent, public HostDriver {
 public:
  // Opens the window as the user left it and starts loading the document, which takes `first` when it is
  // ready. `config` must outlive it; `loader` is WebView2's loader.
  AppWindow(const AppConfig& config, HMODULE loader, LaunchRequest first);
  ~AppWindow() override;

  HWND handle() const { return frame_.handle(); }

  void arrange(const RECT& client) override;
  void moved() override;
  void focus() override;
  void closing() override;

 private:
  void load_app_impl() override { view_->load_app(); }
  void push_launch_impl(const std::string& launch) override;
  void push_tokens_changed_impl() override;
  void bring_to_front_impl() override { frame_.bring_to_front(); }
  void ping_impl() override { content_watch_->ping(); }
  bool stop_content_impl() override { return content_watch_->stop(); }
  void show_warning_impl(bool shown) override { content_watch_->show_warning(shown); }
  void set_timer_impl(std::optional<Moment> delay) override { content_watch_->set_timer(delay); }

  void rearrange();
  void failed(const std::string& why);

  const AppConfig& config_;
  MainWindow frame_;
  Win32WindowOperations window_operations_;
  CredentialManagerTokenStore tokens_;
  WinHttpClient http_;
  std::optional<WebView> view_;
  std::optional<Win32StagePictures> pictures_;
  std::optional<ContentWatch> content_watch_;
};

}  // namespace velkor::win32
