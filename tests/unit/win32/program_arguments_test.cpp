/*
 * Feeds whole command lines to program_arguments and compares the complete list it returns, the
 * program's name included, with the expected UTF-8 bytes.
 */
#include "win32/program_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkor::win32 {
namespace {

TEST(ProgramArguments, SplitsAsWindowsDoesAndArrivesAsUtf8) {
  struct Case {
    const wchar_t* command_line;
    std::vector<std::string> arguments;
  };
  // The backslash row covers three rules: \" outside quotes gives a plain quote (a"b), a doubled
  // backslash before a closing quote gives one backslash (c\), and a backslash before any other
  // character stays as it is (d\e). A quoted empty string still counts as an argument.
  const Case cases[] = {
      {L"velkor-utxo-viewer.exe", {"velkor-utxo-viewer.exe"}},
      {L"viewer.exe abc:0", {"viewer.exe", "abc:0"}},
      {L"\"C:\\Program Files\\viewer.exe\" --api-base-url https://a.example",
       {"C:\\Program Files\\viewer.exe", "--api-base-url", "https://a.example"}},
      {L"viewer.exe \"two words\" \"\"", {"viewer.exe", "two words", ""}},
      {L"viewer.exe a\\\"b \"c\\\\\" d\\e", {"viewer.exe", "a\"b", "c\\", "d\\e"}},
      {L"viewer.exe -- -42", {"viewer.exe", "--", "-42"}},
      {L"viewer.exe \u00dcn\u00efc\u00f6d\u00e9 \u2713 \U0001D518",
       {"viewer.exe",
        "\xC3\x9Cn\xC3\xAF"
        "c\xC3\xB6"
        "d\xC3\xA9",
        "\xE2\x9C\x93", "\xF0\x9D\x94\x98"}},
      // An unpaired surrogate cannot be UTF-8: it arrives replaced.
      {L"viewer.exe a\xD800z", {"viewer.exe", "a\xEF\xBF\xBDz"}},
  };
  for (const Case& c : cases) EXPECT_EQ(program_arguments(c.command_line), c.arguments);
}

}  // namespace
}  // namespace velkor::win32
