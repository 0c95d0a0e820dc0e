#pragma once
// The Microsoft Edge WebView2 Runtime as this computer has it. Its loader, WebView2Loader.dll, is taken only
// from the program's own folder (never from the search path, where another one could be planted).

#include <windows.h>

#include <string>

#include "common/error_or.h"

namespace velkor::win32 {

// Status with which the program ends when it cannot show its window for want of the runtime.
inline constexpr int missing_runtime_status = 3;

enum class MissingRuntime { NoLoader, NoRuntime };

class WebView2Runtime {
 public:
  // Loads the loader from `program_folder` and asks it for the installed runtime.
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

// What the dialog says: it names the runtime and where to get it.
std::wstring missing_runtime_message(MissingRuntime missing);

// A modal error dialog with that message; returns once the user has closed it.
void show_missing_runtime(MissingRuntime missing, std::wstring_view title);

}  // namespace velkor::win32
