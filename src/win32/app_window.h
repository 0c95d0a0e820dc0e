#pragma once
// The window `main` with its WebView2 web view showing the app's document, and everything the document may
// reach through it: the four window operations, the token, the view state, stage pictures and later starts.

#include <windows.h>

#include <optional>

#include "lib/app_config.h"
#include "portable/bridge_dispatcher.h"
#include "portable/content_watchdog.h"
#include "portable/launch_queue.h"
#include "secrets/credential_manager_token_store.h"
#include "win32/content_watch.h"
#include "win32/main_window.h"
#include "win32/web_view.h"
#include "win32/win32_stage_pictures.h"
#include "win32/win32_window_operations.h"

namespace velkor::win32 {

class AppWindow final : public WindowContent {
 public:
  // Opens the window as the user left it and starts loading the document, which takes `start` when it is
  // ready. `config` must outlive it; `loader` is WebView2's loader.
  AppWindow(const AppConfig& config, HMODULE loader, LaunchRequest start);
  ~AppWindow() override;

  AppWindow(const AppWindow&) = delete;
  AppWindow& operator=(const AppWindow&) = delete;

  // A later start of the program: its request goes to the document, and the window comes to the front.
  void launch(LaunchRequest later);

  HWND handle() const { return frame_.handle(); }

  void arrange(const RECT& client) override;
  void moved() override;
  void focus() override;
  void closing() override;

 private:
  void rearrange();
  void failed(const std::string& why);

  const AppConfig& config_;
  MainWindow frame_;
  Win32WindowOperations window_operations_;
  CredentialManagerTokenStore tokens_;
  ContentWatchdog watchdog_;
  std::optional<WebView> view_;
  std::optional<Win32StagePictures> pictures_;
  std::optional<LaunchQueue> launches_;
  std::optional<BridgeDispatcher> dispatcher_;
  std::optional<ContentWatch> content_watch_;
};

}  // namespace velkor::win32
