// Test program: velkor-dialog-probe TITLE waits for a dialog box of that title (up to a minute), prints the
// texts of its controls one per line, then presses its OK button. Ends with 1 when no such dialog came.
#include <windows.h>

#include <string>
#include <vector>

#include "win32/console_output.h"
#include "win32/program_arguments.h"
#include "win32/wide_text.h"

namespace {

BOOL CALLBACK print_text(HWND control, LPARAM) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  if (!text.empty())
    velkor::win32::print(velkor::OutputStream::StandardOutput, velkor::win32::utf8_from_wide(text) + "\n");
  return TRUE;
}

}  // namespace

int wmain() {
  std::vector<std::string> arguments = velkor::win32::program_arguments(GetCommandLineW());
  if (arguments.size() != 2) return 64;
  std::wstring title = velkor::win32::wide_from_utf8(arguments[1]);
  HWND dialog = nullptr;
  for (int tries = 0; tries < 600 && !dialog; ++tries) {
    dialog = FindWindowW(L"#32770", title.c_str());
    if (!dialog) Sleep(100);
  }
  if (!dialog) return 1;
  EnumChildWindows(dialog, print_text, 0);
  PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  return 0;
}
