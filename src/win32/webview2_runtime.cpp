/*
 * Finds the WebView2 runtime for the program, and words and shows the message when there is none
 * it can use. The search loads the loader from the program's folder, asks it for the installed
 * version and compares that with the oldest one accepted. A success owns the loaded library until
 * it is destroyed, while a failure carries the reason from which the dialog's text is built.
 */
#include "win32/webview2_runtime.h"

#include <objbase.h>

#include <cwctype>
#include <utility>
#include <vector>

namespace velkor::win32 {
namespace {

using VersionQuery = HRESULT(STDAPICALLTYPE*)(PCWSTR browser_folder, LPWSTR* version);

constexpr const wchar_t* loader_file = L"WebView2Loader.dll";
constexpr const wchar_t* download_page = L"https://developer.microsoft.com/microsoft-edge/webview2/";

// The dotted numbers of a version, up to any channel after them; none when it has none.
std::vector<unsigned long> version_numbers(std::wstring_view version) {
  // "131.0.2903.40 beta" gives {131, 0, 2903, 40}. An empty text, or a dot with no digit after it,
  // gives no numbers at all.
  std::vector<unsigned long> numbers;
  std::size_t at = 0;
  for (;;) {
    std::size_t start = at;
    unsigned long number = 0;
    // The bound is tested before another digit is taken, so a number stays below 10,000,000 and
    // cannot overflow.
    while (at < version.size() && std::iswdigit(version[at]) && number < 1'000'000) {
      number = number * 10 + (version[at++] - L'0');
    }
    if (at == start) return {};
    numbers.push_back(number);
    if (at == version.size() || version[at] != L'.') return numbers;
    ++at;
  }
}

}  // namespace

bool older_runtime(std::wstring_view found, std::wstring_view oldest) {
  std::vector<unsigned long> have = version_numbers(found);
  // Vectors compare number by number, so 99.0 comes before 131.0, which a comparison of text would
  // turn round.
  return have.empty() || have < version_numbers(oldest);
}

ErrorOr<WebView2Runtime, MissingRuntime> WebView2Runtime::find(const std::wstring& program_folder) {
  // The flags need a full path. They limit the search for the loader's own dependencies to its
  // folder and System32.
  HMODULE loader = LoadLibraryExW((program_folder + loader_file).c_str(), nullptr,
                                  LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!loader) return MissingRuntime{MissingRuntime::NoLoader, {}};
  auto query = reinterpret_cast<VersionQuery>(
      reinterpret_cast<void*>(GetProcAddress(loader, "GetAvailableCoreWebView2BrowserVersionString")));
  LPWSTR version = nullptr;
  // The loader allocates the version, so it is released with CoTaskMemFree on both ways out.
  if (!query || FAILED(query(nullptr, &version)) || !version) {
    CoTaskMemFree(version);
    FreeLibrary(loader);
    return MissingRuntime{query ? MissingRuntime::NoRuntime : MissingRuntime::NoLoader, {}};
  }
  // From here the object owns the loader, so the return for a runtime too old unloads it too.
  WebView2Runtime runtime(loader, version);
  CoTaskMemFree(version);
  if (older_runtime(runtime.version(), oldest_runtime))
    return MissingRuntime{MissingRuntime::TooOld, runtime.version()};
  return runtime;
}

WebView2Runtime::WebView2Runtime(WebView2Runtime&& other) noexcept
    : loader_(std::exchange(other.loader_, nullptr)), version_(std::move(other.version_)) {}

WebView2Runtime::~WebView2Runtime() {
  if (loader_) FreeLibrary(loader_);
}

std::wstring program_folder() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A path cut short fills the whole buffer; only a smaller length proves it complete. Otherwise
    // the buffer doubles.
    if (length < path.size()) {
      std::wstring whole(path.data(), length);
      return whole.substr(0, whole.find_last_of(L"\\/") + 1);
    }
    path.resize(path.size() * 2);
  }
}

std::wstring missing_runtime_message(const MissingRuntime& missing) {
  if (missing.lack == MissingRuntime::TooOld) {
    return L"Velkor UTXO Viewer needs version " + std::wstring(oldest_runtime) +
           L" or later of the Microsoft Edge WebView2 Runtime, and this computer has version " + missing.found_version +
           L".\n\nPlease update the runtime: Windows Update updates it, or get the Evergreen Runtime from "
           L"Microsoft:\n" +
           download_page;
  }
  std::wstring message =
      L"Velkor UTXO Viewer needs the Microsoft Edge WebView2 Runtime to show its window, and it cannot be found on "
      L"this computer.\n\n"
      L"Windows 10 and Windows 11 include it. Otherwise get the Evergreen Runtime from Microsoft:\n";
  message += download_page;
  if (missing.lack == MissingRuntime::NoLoader) {
    message += L"\n\nThe file WebView2Loader.dll is missing beside the program: install Velkor UTXO Viewer again.";
  }
  return message;
}

void show_missing_runtime(const MissingRuntime& missing, std::wstring_view title) {
  // The view need not end in a null, so the title is copied into a string that does.
  MessageBoxW(nullptr, missing_runtime_message(missing).c_str(), std::wstring(title).c_str(),
              MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace velkor::win32
