#include <windows.h>

#include <objbase.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "portable/command_line.h"
#include "portable/window_shell.h"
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

std::vector<std::string> arguments_after_name(std::span<char*> arguments) {
  return arguments.size() > 1 ? std::vector<std::string>(arguments.begin() + 1, arguments.end())
                              : std::vector<std::string>();
}

int run_messages() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace

ErrorOr<int> run_window_shell(const AppConfig& config, std::span<char*> arguments) {
  const CommandLineRules rules{config.identity.version, config.content.origin};
  std::vector<std::string> given = arguments_after_name(arguments);
  auto read = read_command_line(given, rules);
  if (auto* printed = std::get_if<PrintAndExit>(&read)) {
    win32::print(printed->stream, printed->text);
    return printed->status;
  }

  // One window per user session: a later start hands its command line to the first process and ends.
  win32::SingleInstance instance(config.identity.identifier);
  if (!instance.first()) {
    switch (win32::hand_over_arguments(config.identity.identifier, given, hand_over_patience)) {
      case win32::HandOver::Delivered: return 0;
      case win32::HandOver::Refused: return Error{"the open window refused the command line"};
      case win32::HandOver::NobodyAnswered: return Error{"the open window does not answer"};
    }
  }

  std::unique_ptr<win32::AppWindow> window;
  // Sent by any process of the session: checked by the same rules as this start's own command line.
  win32::HandOverWindow mailbox(
      config.identity.identifier,
      [&](std::vector<std::string> later) {
        auto request = read_command_line(later, rules);
        if (auto* launch = std::get_if<LaunchRequest>(&request); launch && window) window->launch(std::move(*launch));
      },
      // The installer asks: the window closes as the user would close it, keeping its state; before the window
      // there is a dialog at most, which ends with the loop.
      [&] {
        if (window && window->handle()) {
          PostMessageW(window->handle(), WM_CLOSE, 0, 0);
        } else {
          PostQuitMessage(0);
        }
      });

  auto runtime = win32::WebView2Runtime::find(win32::program_folder());
  if (!runtime) {
    win32::show_missing_runtime(runtime.error(), win32::wide_from_utf8(config.identity.product_name));
    return win32::missing_runtime_status;
  }

  // WebView2, the save dialog and WIC are apartment-threaded COM, all on this thread.
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return Error{"cannot start COM"};
  window =
      std::make_unique<win32::AppWindow>(config, runtime.value().loader(), std::get<LaunchRequest>(std::move(read)));
  if (!window->handle()) return Error{"cannot open the window"};
  int status = run_messages();
  window.reset();
  CoUninitialize();
  return status;
}

}  // namespace velkor
