#include "portable/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkor {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

const CommandLineRules shipped{.version = "1.0.3", .app_origin = {"velkor", "app"}};
const CommandLineRules driven{.version = "1.0.3", .app_origin = {"velkor", "app"}, .driver = DriverArguments::Accepted};
const CommandLineRules dev_server{.version = "1.0.3", .app_origin = {"http", "localhost:5173"}};

const std::string inscription = "6fb976ab49dcec017f1e201e84395983204ae1a7c2abf7ced0a85d692e442799i0";

std::variant<LaunchRequest, PrintAndExit> read(std::vector<std::string> arguments,
                                               const CommandLineRules& rules = shipped) {
  return read_command_line(arguments, rules);
}

TEST(CommandLine, ReadsTheInputAndTheRunsProvider) {
  struct Case {
    std::vector<std::string> arguments;
    LaunchRequest expected;
  };
  const Case cases[] = {
      {{}, {}},
      {{inscription}, {inscription, std::nullopt}},
      {{"abc:0"}, {"abc:0", std::nullopt}},
      {{"--api-base-url", "http://127.0.0.1:8787"}, {std::nullopt, "http://127.0.0.1:8787"}},
      {{"--api-base-url", "https://api.example.org/v1/", "abc:0"}, {"abc:0", "https://api.example.org/v1/"}},
      {{"abc:0", "--api-base-url", "https://api.example.org"}, {"abc:0", "https://api.example.org"}},
      {{"--api-base-url=https://api.example.org", "abc:0"}, {"abc:0", "https://api.example.org"}},
      // What follows the host is the provider's own: a browser escapes it, and the window names only the origin.
      {{"--api-base-url", "https://evil.example/\u202egro.detsurt.ipa//:sptth\u202c"},
       {std::nullopt, "https://evil.example/\u202egro.detsurt.ipa//:sptth\u202c"}},
      {{"--api-base-url", "http://localhost:08080/a b"}, {std::nullopt, "http://localhost:08080/a b"}},
      // Trimmed as the settings dialog trims it; the scheme's letter case does not matter.
      {{"--api-base-url", "  HTTPS://Api.Example.org  "}, {std::nullopt, "HTTPS://Api.Example.org"}},
      // After "--" everything is the input, such as a negative inscription number.
      {{"--", "-42"}, {"-42", std::nullopt}},
      {{"--api-base-url", "http://x", "--", "--help"}, {"--help", "http://x"}},
      {{"-"}, {"-", std::nullopt}},
      // The input goes to the document as given; it trims it when it submits.
      {{"  abc:0 "}, {"  abc:0 ", std::nullopt}},
  };
  for (const Case& c : cases) {
    auto result = read(c.arguments);
    ASSERT_TRUE(std::holds_alternative<LaunchRequest>(result)) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(std::get<LaunchRequest>(result), c.expected) << ::testing::PrintToString(c.arguments);
  }
}

TEST(CommandLine, PrintsHelpAndVersionOnStandardOutput) {
  auto help = read({"--help"});
  ASSERT_TRUE(std::holds_alternative<PrintAndExit>(help));
  const auto& printed = std::get<PrintAndExit>(help);
  EXPECT_EQ(printed.stream, OutputStream::StandardOutput);
  EXPECT_EQ(printed.status, 0);
  EXPECT_THAT(printed.text, StartsWith("Usage: velkor-utxo-viewer [--api-base-url URL] [INPUT]\n"));
  EXPECT_THAT(printed.text, HasSubstr("--version"));
  EXPECT_EQ(read({"abc:0", "--help"}), help);

  EXPECT_EQ(read({"--version"}), (std::variant<LaunchRequest, PrintAndExit>(
                                     PrintAndExit{OutputStream::StandardOutput, "velkor-utxo-viewer 1.0.3\n", 0})));
}

TEST(CommandLine, UsageErrorsPrintTheUsageOnStandardErrorWithStatus2) {
  const std::vector<std::string> cases[] = {
      {"--bogus"},
      {"-h"},
      {"-v"},
      {"-5"},
      {"--HELP"},
      {"--automation"},  // only for builds WebDriver drives
      {"abc:0", "def:1"},
      {"--", "abc:0", "def:1"},
      {"--api-base-url"},
      {"--api-base-urlhttp://x"},
      {"--api-base-url", "http://a", "--api-base-url", "http://b"},
  };
  for (const auto& arguments : cases) {
    auto result = read(arguments);
    ASSERT_TRUE(std::holds_alternative<PrintAndExit>(result)) << ::testing::PrintToString(arguments);
    const auto& printed = std::get<PrintAndExit>(result);
    EXPECT_EQ(printed.stream, OutputStream::StandardError);
    EXPECT_EQ(printed.status, 2);
    EXPECT_THAT(printed.text, StartsWith("velkor-utxo-viewer: "));
    EXPECT_THAT(printed.text, HasSubstr("\nUsage: velkor-utxo-viewer [--api-base-url URL] [INPUT]\n"));
  }
}

TEST(CommandLine, RefusesBaseUrlsThatAreNotWebAddressesOrTheAppsOwnOrigin) {
  struct Case {
    std::string url;
    const CommandLineRules& rules;
  };
  const Case cases[] = {
      {"", shipped},
      {"   ", shipped},
      {"127.0.0.1:8787", shipped},
      {"api.example.org", shipped},
      {"ftp://api.example.org", shipped},
      {"file:///etc/passwd", shipped},
      {"javascript://alert(1)", shipped},
      {"velkor://app", shipped},
      {"VELKOR://APP/api", shipped},
      {"http://", shipped},
      {"https:///path", shipped},
      {"http://user:secret@api.example.org", shipped},
      // A host or port a browser would not keep as written.
      {"https://api.trusted.org evil.example/", shipped},
      {"https://api.trusted.org\u00a0/", shipped},
      {"https://evil.example\u202egro.detsurt.ipa/", shipped},
      {"https://api.ex%61mple.org/", shipped},
      {"https://api.example.org:65536/", shipped},
      {"https://api.example.org:44 3/", shipped},
      {"https://[::1/", shipped},
      {"http://localhost:5173/api", dev_server},
  };
  const PrintAndExit refused{OutputStream::StandardError, "Base URL must start with http:// or https://.\n", 2};
  for (const Case& c : cases) {
    EXPECT_EQ(read({"--api-base-url", c.url}, c.rules), (std::variant<LaunchRequest, PrintAndExit>(refused))) << c.url;
    EXPECT_EQ(read({"--api-base-url=" + c.url, "abc:0"}, c.rules), (std::variant<LaunchRequest, PrintAndExit>(refused)))
        << c.url;
  }
  EXPECT_TRUE(std::holds_alternative<LaunchRequest>(read({"--api-base-url", "http://localhost:5173/api"})));
}

TEST(CommandLine, BuildsThatWebDriverDrivesAcceptItsArgument) {
  EXPECT_EQ(read({"--automation"}, driven), (std::variant<LaunchRequest, PrintAndExit>(LaunchRequest{})));
  EXPECT_EQ(read({"--automation", "abc:0"}, driven),
            (std::variant<LaunchRequest, PrintAndExit>(LaunchRequest{"abc:0", std::nullopt})));
}

}  // namespace
}  // namespace velkor
