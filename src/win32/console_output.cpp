/*
 * Writes text to the standard stream the process was given, or to its parent's console when that
 * handle is missing or of unknown type. Consoles get UTF-16 through WriteConsoleW, while files and
 * pipes receive the bytes unchanged.
 */
#include "win32/console_output.h"

#include <windows.h>

#include <string>

#include "win32/wide_text.h"

namespace velkor::win32 {
namespace {

bool write_console(HANDLE console, std::string_view text) {
  std::wstring wide = wide_from_utf8(text);
  DWORD written = 0;
  return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}

}  // namespace

bool print(OutputStream stream, std::string_view text) {
  HANDLE given = GetStdHandle(stream == OutputStream::StandardOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  if (given && given != INVALID_HANDLE_VALUE && GetFileType(given) != FILE_TYPE_UNKNOWN) {
    DWORD mode = 0;
    // GetConsoleMode succeeds only for a console handle, which sorts consoles from files, pipes
    // and devices such as NUL.
    if (GetConsoleMode(given, &mode)) {
      return write_console(given, text);
    }
    DWORD written = 0;
    return WriteFile(given, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
  HANDLE console =
      CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return false;
  bool written = write_console(console, text);
  CloseHandle(console);
  return written;
}

}  // namespace velkor::win32
