#include <windows.h>

#include <objbase.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "lib/window_shell.h"
#include "portable/shell_driver.h"
#include "win32/app_window.h"
#include "win32/console_output.h"
#include "win32/hand_over_window.h"
#include "win32/single_instance.h"
#include "win32/webview2_runtime.h"
#include "win32/wide_text.h"

namespace velkor {
namespace {

// How long a later start waits for a first process that holds the claim but has not opened its mailbox yet.
constexpr std::chrono::seconds hand_over_patience{10};

int run_messages() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

// One window per user session: the first start claims a named mutex and opens a mailbox; a later start hands
// its command line to the mailbox by WM_COPYDATA and ends.
class Win32WindowShell final : public ShellDriver {
 public:
  explicit Win32WindowShell(const AppConfig& config)
      : ShellDriver({config.identity.version, config.content.origin}), config_(config) {}

 private:
  void print_impl(const PrintAndExit& printed) override { win32::print(printed.stream, printed.text); }

  ErrorOr<int> serve_impl(LaunchRequest first, std::span<const std::string> given) override {
    win32::SingleInstance instance(config_.identity.identifier);
    if (!instance.first()) {
      switch (win32::hand_over_arguments(config_.identity.identifier, given, hand_over_patience)) {
        case win32::HandOver::Delivered: return 0;
        case win32::HandOver::Refused: return Error{"the open window refused the command line"};
        case win32::HandOver::NobodyAnswered: return Error{"the open window does not answer"};
      }
    }

    // The later start has printed what only prints.
    win32::HandOverWindow mailbox(
        config_.identity.identifier, [this](std::vector<std::string> later) { arrived(later); },
        // The installer asks: the window closes as the user would close it, keeping its state; before the window
        // there is a dialog at most, which ends with the loop.
        [this] {
          if (window_ && window_->handle()) {
            PostMessageW(window_->handle(), WM_CLOSE, 0, 0);
          } else {
            PostQuitMessage(0);
          }
        });

    auto runtime = win32::WebView2Runtime::find(win32::program_folder());
    if (!runtime) {
      win32::show_missing_runtime(runtime.error(), win32::wide_from_utf8(config_.identity.product_name));
      return win32::missing_runtime_status;
    }

    // WebView2, the save dialog and WIC are apartment-threaded COM, all on this thread.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return Error{"cannot start COM"};
    window_ = std::make_unique<win32::AppWindow>(config_, runtime.value().loader(), std::move(first));
    if (!window_->handle()) return Error{"cannot open the window"};
    int status = run_messages();
    window_.reset();
    CoUninitialize();
    return status;
  }

  // Before the window opens, a later start's request has nowhere to go.
  void show_impl(LaunchRequest request) override {
    if (window_) window_->launch(std::move(request));
  }

  const AppConfig& config_;
  std::unique_ptr<win32::AppWindow> window_;
};

}  // namespace

ErrorOr<int> run_window_shell(const AppConfig& config, std::span<char*> arguments) {
  return Win32WindowShell(config).run(arguments);
}

}  // namespace velkor
