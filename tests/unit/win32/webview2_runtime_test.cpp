// A runtime older than the one the SDK was made for lacks calls the program makes: the user is asked to update it.
#include "win32/webview2_runtime.h"

#include <gtest/gtest.h>

namespace velkor::win32 {
namespace {

TEST(WebView2Runtime, IsOlderThanTheSdksRuntimeByItsDottedNumbers) {
  struct Case {
    const wchar_t* found;
    bool older;
  };
  for (const Case& c : {
           // A suffix after the fourth number changes nothing, while a version that lacks a part,
           // is empty or is no number at all counts as older.
           Case{L"131.0.2903.40", false},
           Case{L"131.0.2903.41", false},
           Case{L"140.0.100.1", false},
           Case{L"131.0.2903.40 beta", false},
           Case{L"131.0.2903.39", true},
           Case{L"131.0.2810.99", true},
           Case{L"86.0.616.0", true},
           Case{L"1000.0.0.0", false},
           Case{L"131.0.2903", true},
           Case{L"", true},
           Case{L"unknown", true},
       }) {
    EXPECT_EQ(older_runtime(c.found, L"131.0.2903.40"), c.older) << c.found;
  }
  // The oldest accepted runtime is itself accepted: the comparison is strict.
  EXPECT_FALSE(older_runtime(oldest_runtime, oldest_runtime));
}

TEST(WebView2Runtime, TheDialogAsksToUpdateARuntimeTooOldAndNamesBothVersions) {
  std::wstring message = missing_runtime_message({MissingRuntime::TooOld, L"109.0.1518.78"});
  for (std::wstring_view said :
       {std::wstring_view(L"109.0.1518.78"), oldest_runtime, std::wstring_view(L"update the runtime"),
        std::wstring_view(L"https://developer.microsoft.com/microsoft-edge/webview2/")}) {
    EXPECT_NE(message.find(said), std::wstring::npos) << std::wstring(said);
  }
  // The whole text is searched, so no sentence for a missing runtime may contain "update".
  EXPECT_EQ(missing_runtime_message({MissingRuntime::NoRuntime, {}}).find(L"update"), std::wstring::npos);
}

}  // namespace
}  // namespace velkor::win32
