#pragma once
// The Microsoft Edge WebView2 Runtime as this computer has it. Its loader, WebView2Loader.dll, is taken only
// from the program's own folder (never from the search path, where another one could be planted).

#include <windows.h>

#include <string>
#include <string_view>

#include "common/error_or.h"

namespace velkor::win32 {

// Status with which the program ends when it cannot show its window for want of the runtime.
inline constexpr int missing_runtime_status = 3;

// The oldest runtime that has all the program uses: the one the WebView2 SDK it is built with was made for.
inline constexpr std::wstring_view oldest_runtime = VELKOR_WEBVIEW2_OLDEST_RUNTIME;

struct MissingRuntime {
  enum Lack { NoLoader, NoRuntime, TooOld } lack;
  std::wstring found_version;  // of a runtime too old
};

// Whether the runtime version `found` ("131.0.2903.40", perhaps with a channel after a space) comes before
// `oldest`; a version that cannot be read counts as older.
bool older_runtime(std::wstring_view found, std::wstring_view oldest);

class WebView2Runtime {
 public:
  // Loads the loader from `program_folder` and asks it for the installed runtime, which must not be older than
  // `oldest_runtime`.
  static ErrorOr<WebView2Runtime, MissingRuntime> find(const std::wstring& program_folder);

  WebView2Runtime(WebView2Runtime&& other) noexcept;
  WebView2Runtime& operator=(WebView2Runtime&&) = delete;
  WebView2Runtime(const WebView2Runtime&) = delete;
  ~WebView2Runtime();

  const std::wstring& version() const { return version_; }
  HMODULE loader() const { return loader_; }

 private:
  WebView2Runtime(HMODULE loader, std::wstring version) : loader_(loader), version_(std::move(version)) {}

  HMODULE loader_;
  std::wstring version_;
};

// The folder the running program was started from, with a trailing backslash.
std::wstring program_folder();

// What the dialog says: it names the runtime and where to get it, or asks to update one too old.
std::wstring missing_runtime_message(const MissingRuntime& missing);

// A modal error dialog with that message; returns once the user has closed it.
void show_missing_runtime(const MissingRuntime& missing, std::wstring_view title);

}  // namespace velkor::win32
