/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, returning an
 * error at the first argument it cannot accept. Each argument is split into flag and inline value,
 * sorted by two tables into switches and flags with a value, and then stored in the options. Rules
 * that involve two flags are checked after the loop, so the order in which flags are given does
 * not matter to them.
 */
#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string>

#include "ord/ord_client.h"

namespace velkor::viewer_api {
namespace {

constexpr int max_port = 65535;
constexpr int max_latency_ms = 600'000;
constexpr int max_preflight_age = 86'400;
// A flag listed here also needs its own branch in parse_command_line: the last branch there has no
// test and takes whatever is left as --static.
constexpr std::string_view value_flags[] = {"--host",     "--port",   "--latency-ms",  "--preflight-max-age",
                                            "--fixtures", "--static", "--static-port", "--ord"};
constexpr std::string_view switches[] = {"--help", "--list-fixtures", "--demo", "--request-log"};

bool takes_value(std::string_view flag) { return std::ranges::find(value_flags, flag) != std::end(value_flags); }
bool is_switch(std::string_view flag) { return std::ranges::find(switches, flag) != std::end(switches); }

// Gives none for an empty text, trailing characters, a negative number, or one above max; "80a"
// and "-1" both fail. Zero is accepted, which the flags use for "pick a free port" and "off".
std::optional<int> read_whole_number(std::string_view text, int max) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 || value > max) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::string_view usage() {
  return "usage: velkor-viewer-api [options]\n"
         "  --host HOST          address to listen on (default 127.0.0.1)\n"
         "  --port N             API port; 0 picks a free one (default 0)\n"
         "  --latency-ms L       hold every API answer back by L ms (default 0)\n"
         "  --preflight-max-age S  let browsers keep preflight answers S seconds; 0 omits it (default 600)\n"
         "  --fixtures DIR       fixtures folder: the demo collection and layout images (default: the installed one)\n"
         "  --static DIR         serve DIR (the built document) on a second origin\n"
         "  --static-port N      port of that origin; 0 picks a free one (default 0)\n"
         "  --request-log        note requests for tests to read back at /__requests\n"
         "  --list-fixtures      print every fixture key and exit\n"
         "  --help               print this text and exit\n"
         "Prints \"listening HOST:PORT\" (and \"static HOST:PORT\") once it answers.\n";
}

// A value flag given twice keeps the later value. Numbers are range checked here, so the options
// hold only values within the limits above.
ErrorOr<CommandLine> parse_command_line(std::span<const std::string_view> arguments) {
  CommandLine command;
  bool static_port_given = false;
  bool demo_given = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view flag = arguments[i];
    std::optional<std::string_view> inline_value;
    // Splits at the first "=", so the value may contain more of them: "--static=a=b" gives the
    // flag "--static" and the value "a=b". An argument without the leading "--" is left whole and
    // ends as an unknown option.
    if (const auto equals = flag.find('='); flag.starts_with("--") && equals != std::string_view::npos) {
      inline_value = flag.substr(equals + 1);
      flag = flag.substr(0, equals);
    }
    if (is_switch(flag)) {
      if (inline_value) return Error{std::string(flag) + " takes no value"};
      // Parsing goes on after an action is chosen, so a bad argument later in the line still
      // fails, and of --help and --list-fixtures the last one wins.
      if (flag == "--help") command.action = Action::Help;
      if (flag == "--list-fixtures") command.action = Action::ListFixtures;
      // Kept only for the conflict check with --ord at the end; --demo sets no option itself.
      demo_given = demo_given || flag == "--demo";
      command.options.request_log = command.options.request_log || flag == "--request-log";
      continue;
    }
    if (!takes_value(flag)) return Error{"unknown option \"" + std::string(flag) + "\""};
    // Must come before the read below, which would otherwise step past the last argument. An
    // inline value, even an empty one, counts as given.
    if (!inline_value && i + 1 == arguments.size()) return Error{std::string(flag) + " needs a value"};
    // Without an inline value the index moves on as well, so the loop does not read the value
    // again as a flag.
    const std::string_view value = inline_value ? *inline_value : arguments[++i];

    if (flag == "--host") {
      if (value.empty()) return Error{"--host needs an address"};
      command.options.host = std::string(value);
    } else if (flag == "--port" || flag == "--static-port") {
      const auto port = read_whole_number(value, max_port);
      if (!port) return Error{std::string(flag) + " needs a port from 0 to 65535, not \"" + std::string(value) + "\""};
      (flag == "--port" ? command.options.port : command.options.static_port) = *port;
      static_port_given = static_port_given || flag == "--static-port";
    } else if (flag == "--latency-ms") {
      const auto latency = read_whole_number(value, max_latency_ms);
      if (!latency)
        return Error{"--latency-ms needs milliseconds from 0 to 600000, not \"" + std::string(value) + "\""};
      command.options.latency = std::chrono::milliseconds(*latency);
    } else if (flag == "--preflight-max-age") {
      const auto age = read_whole_number(value, max_preflight_age);
      if (!age) return Error{"--preflight-max-age needs seconds from 0 to 86400, not \"" + std::string(value) + "\""};
      command.options.preflight_max_age = std::chrono::seconds(*age);
    } else if (flag == "--ord") {
      // A fault in the address leaves the function here with the parser's own error.
      command.options.ord = TRY(parse_ord_url(value));
      // Refused at start when the build's client cannot speak https, instead of on the first
      // request.
      if (command.options.ord->scheme == "https" && !OrdClient::reaches_https()) {
        return Error{"--ord takes an http:// address in this build, which has no TLS"};
      }
    } else if (flag == "--fixtures") {
      command.options.fixtures = std::string(value);
    } else {
      command.options.static_dir = std::string(value);
    }
  }
  // Checked only now because --static may follow --static-port on the line.
  if (static_port_given && !command.options.static_dir) return Error{"--static-port needs --static"};
  if (demo_given && command.options.ord) return Error{"--demo and --ord cannot both be given"};
  return command;
}

}  // namespace velkor::viewer_api
