// The flags of velkor-viewer-api.

#include "command_line.h"

#include <string>
#include <string_view>
#include <vector>

#include "viewer_api_testing.h"

namespace velkor::viewer_api::testing {
namespace {

ErrorOr<CommandLine> parse(std::vector<std::string_view> arguments) { return parse_command_line(arguments); }

TEST(CommandLine, DefaultsToLoopbackOnAFreePortWithTheSourceFixtures) {
  const auto command = parse({});
  ASSERT_TRUE(command.ok()) << command.error().message;
  EXPECT_EQ(command.value().action, Action::Serve);
  EXPECT_EQ(command.value().options.host, "127.0.0.1");
  EXPECT_EQ(command.value().options.port, 0);
  EXPECT_EQ(command.value().options.latency.count(), 0);
  EXPECT_EQ(command.value().options.preflight_max_age.count(), 600);
  EXPECT_EQ(command.value().options.fixtures, default_fixtures_dir());
  EXPECT_TRUE(std::filesystem::is_directory(default_fixtures_dir() / "inscriptions"));
  EXPECT_FALSE(command.value().options.static_dir);
}

TEST(CommandLine, ReadsEveryFlagInBothForms) {
  const auto command = parse({"--host", "127.0.0.2", "--port=8123", "--latency-ms", "250", "--preflight-max-age=0",
                              "--fixtures=/tmp/f", "--static", "/tmp/dist", "--static-port", "8124"});
  ASSERT_TRUE(command.ok()) << command.error().message;
  const ServerOptions& options = command.value().options;
  EXPECT_EQ(options.host, "127.0.0.2");
  EXPECT_EQ(options.port, 8123);
  EXPECT_EQ(options.latency.count(), 250);
  EXPECT_EQ(options.preflight_max_age.count(), 0);
  EXPECT_EQ(options.fixtures, "/tmp/f");
  EXPECT_EQ(options.static_dir, std::filesystem::path("/tmp/dist"));
  EXPECT_EQ(options.static_port, 8124);
  EXPECT_EQ(parse({"--list-fixtures"}).value().action, Action::ListFixtures);
  EXPECT_EQ(parse({"--help"}).value().action, Action::Help);
}

TEST(CommandLine, RefusesBadArgumentsWithAReason) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string fault;
  };
  const std::vector<Case> cases = {
      {{"--port"}, "needs a value"},
      {{"--port", "70000"}, "from 0 to 65535"},
      {{"--port", "-1"}, "from 0 to 65535"},
      {{"--port", "80x"}, "from 0 to 65535"},
      {{"--port="}, "from 0 to 65535"},
      {{"--latency-ms", "600001"}, "from 0 to 600000"},
      {{"--latency-ms", "fast"}, "from 0 to 600000"},
      {{"--preflight-max-age", "86401"}, "from 0 to 86400"},
      {{"--preflight-max-age", "-5"}, "from 0 to 86400"},
      {{"--host", ""}, "needs an address"},
      {{"--static-port", "9000"}, "--static-port needs --static"},
      {{"--help=1"}, "takes no value"},
      {{"--verbose"}, "unknown option \"--verbose\""},
      {{"serve"}, "unknown option \"serve\""},
  };
  for (const auto& c : cases) {
    const auto command = parse(c.arguments);
    ASSERT_FALSE(command.ok()) << c.fault;
    EXPECT_NE(command.error().message.find(c.fault), std::string::npos) << command.error().message;
  }
}

}  // namespace
}  // namespace velkor::viewer_api::testing
