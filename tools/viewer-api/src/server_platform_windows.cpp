#include <windows.h>

#include <string>

#include "server_platform.h"

namespace velkor::viewer_api {
namespace {

HANDLE stop_event = nullptr;

BOOL WINAPI on_console_event(DWORD) {
  SetEvent(stop_event);
  // The process ends when main returns; for a closing console Windows waits for that a few seconds.
  return TRUE;
}

}  // namespace

StopRequest::StopRequest() {
  stop_event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(on_console_event, TRUE);
}

void StopRequest::wait() { WaitForSingleObject(stop_event, INFINITE); }

std::filesystem::path program_dir() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return std::filesystem::path(path).parent_path();
    }
    path.resize(path.size() * 2);
  }
}

std::optional<std::tm> utc_calendar(std::time_t time) {
  std::tm parts{};
  if (gmtime_s(&parts, &time) != 0) return std::nullopt;
  return parts;
}

}  // namespace velkor::viewer_api
