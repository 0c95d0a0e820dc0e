// Test program: velkor-hand-over-probe IDENTIFIER [ARGUMENT…] takes the session's claim under IDENTIFIER as the
// viewer does. The first process prints "ready" once its mailbox is open, then the first command line a later
// start hands over (as JSON), and ends. A later process hands its arguments over and ends with 0 when they
// were delivered, 1 when they were refused and 2 when nobody answered.
#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "portable/argument_hand_over.h"
#include "win32/console_output.h"
#include "win32/hand_over_window.h"
#include "win32/program_arguments.h"
#include "win32/single_instance.h"

int wmain() {
  using namespace velkor;
  std::vector<std::string> arguments = win32::program_arguments(GetCommandLineW());
  if (arguments.size() < 2) return 64;
  std::string identifier = arguments[1];
  std::vector<std::string> handed(arguments.begin() + 2, arguments.end());

  win32::SingleInstance instance(identifier);
  if (!instance.first()) {
    switch (win32::hand_over_arguments(identifier, handed, std::chrono::seconds(10))) {
      case win32::HandOver::Delivered: return 0;
      case win32::HandOver::Refused: return 1;
      case win32::HandOver::NobodyAnswered: return 2;
    }
  }
  win32::HandOverWindow mailbox(
      identifier,
      [](std::vector<std::string> later) {
        win32::print(OutputStream::StandardOutput, hand_over_text(later) + "\n");
        PostQuitMessage(0);
      },
      [] { PostQuitMessage(0); });
  win32::print(OutputStream::StandardOutput, "ready\n");
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
