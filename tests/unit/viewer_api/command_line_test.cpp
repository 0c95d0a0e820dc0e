// The flags of velkor-viewer-api.

#include "command_line.h"

#include <string>
#include <string_view>
#include <vector>

#include "viewer_api_testing.h"

namespace velkor::viewer_api::testing {
namespace {

// Argument lists, given without a program name, go through parse_command_line, and the tests look
// at the CommandLine or the error that comes back. Except for a look at the default fixtures
// folder, nothing outside the parser is touched, so a flag's effect is seen just in the chosen
// Action and the ServerOptions. Good lists are checked for defaults, for both ways of writing a
// value and for the normal form of an ord address. Refused lists are checked for a telling part of
// their message.
ErrorOr<CommandLine> parse(std::vector<std::string_view> arguments) { return parse_command_line(arguments); }

TEST(CommandLine, DefaultsToLoopbackOnAFreePortWithTheSourceFixtures) {
  const auto command = parse({});
  ASSERT_TRUE(command.ok()) << command.error().message;
  EXPECT_EQ(command.value().action, Action::Serve);
  EXPECT_EQ(command.value().options.host, "127.0.0.1");
  // Port 0 leaves the choice to the system, so the real number is known only once a server
  // listens.
  EXPECT_EQ(command.value().options.port, 0);
  EXPECT_EQ(command.value().options.latency.count(), 0);
  EXPECT_EQ(command.value().options.preflight_max_age.count(), 600);
  EXPECT_EQ(command.value().options.fixtures, default_fixtures_dir());
  EXPECT_TRUE(std::filesystem::is_directory(default_fixtures_dir() / "inscriptions"));
  EXPECT_FALSE(command.value().options.static_dir);
}

TEST(CommandLine, ReadsEveryFlagInBothForms) {
  // "--name value" and "--name=value" are mixed on purpose: a flag that took too many or too few
  // arguments would upset those after it.
  const auto command = parse({"--host", "127.0.0.2", "--port=8123", "--latency-ms", "250", "--preflight-max-age=0",
                              "--fixtures=/tmp/f", "--static", "/tmp/dist", "--static-port", "8124"});
  ASSERT_TRUE(command.ok()) << command.error().message;
  const ServerOptions& options = command.value().options;
  EXPECT_EQ(options.host, "127.0.0.2");
  EXPECT_EQ(options.port, 8123);
  EXPECT_EQ(options.latency.count(), 250);
  // 0 is a value in its own right and does not fall back to the default of 600.
  EXPECT_EQ(options.preflight_max_age.count(), 0);
  EXPECT_EQ(options.fixtures, "/tmp/f");
  EXPECT_EQ(options.static_dir, std::filesystem::path("/tmp/dist"));
  EXPECT_EQ(options.static_port, 8124);
  EXPECT_EQ(parse({"--list-fixtures"}).value().action, Action::ListFixtures);
  EXPECT_EQ(parse({"--help"}).value().action, Action::Help);
  EXPECT_FALSE(options.ord);
  EXPECT_FALSE(options.request_log);
}

TEST(CommandLine, ReadsTheOrdServersOrigin) {
  struct Case {
    const char* url;
    const char* shown;
    const char* client_origin;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"https://Ord.Example/", "https://ord.example", "https://ord.example:443"},
      {"http://[::1]:80", "http://[::1]", "http://[::1]:80"},
  };
  for (const Case& c : cases) {
    const auto command = parse({"--ord", c.url, "--request-log"});
    ASSERT_TRUE(command.ok()) << c.url << ": " << command.error().message;
    ASSERT_TRUE(command.value().options.ord) << c.url;
    EXPECT_EQ(command.value().options.ord->text(), c.shown);
    EXPECT_EQ(command.value().options.ord->client_origin(), c.client_origin);
    EXPECT_TRUE(command.value().options.request_log);
  }
  EXPECT_TRUE(parse({"--demo"}).ok());
}

TEST(CommandLine, RefusesBadArgumentsWithAReason) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string fault;
  };
  // 600001 and 86401 lie one past their limits, as 65536 does for the port of an address. "80x"
  // shows that the whole value must be a number, not just its start. "--port" with nothing after
  // it lacks a value, while "--port=" has an empty one and fails the range check. An ord address
  // may not carry a path, a user, a space, port 0 or an empty port.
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
      {{"--ord", "ftp://ord.example"}, "http:// or https:// origin"},
      {{"--ord", "http://ord.example/api"}, "http:// or https:// origin"},
      {{"--ord", "http://user@ord.example"}, "http:// or https:// origin"},
      {{"--ord", "http://ord example"}, "http:// or https:// origin"},
      {{"--ord", "http://ord.example:0"}, "http:// or https:// origin"},
      {{"--ord", "http://ord.example:65536"}, "http:// or https:// origin"},
      {{"--ord", "http://ord.example:"}, "http:// or https:// origin"},
      {{"--ord", "http://"}, "http:// or https:// origin"},
      {{"--demo", "--ord", "http://127.0.0.1:80"}, "cannot both be given"},
  };
  for (const auto& c : cases) {
    const auto command = parse(c.arguments);
    // Ends the test if the list is accepted, because the error read next exists only in a refused
    // result.
    ASSERT_FALSE(command.ok()) << c.fault;
    EXPECT_NE(command.error().message.find(c.fault), std::string::npos) << command.error().message;
  }
}

}  // namespace
}  // namespace velkor::viewer_api::testing
