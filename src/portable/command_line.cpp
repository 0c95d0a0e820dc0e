/*
 * Reads the arguments from left to right in one pass, filling a launch request or stopping at the
 * first one that calls for printing. Because of that order, --help after a second INPUT gives the
 * usage error, while --help before it prints the help. The input and the base URL are each
 * accepted once, and the request's optional fields double as the record of what has been given.
 */
#include "portable/command_line.h"

#include <optional>

namespace velkor {
namespace {

constexpr std::string_view program = "velkor-utxo-viewer";
constexpr std::string_view base_url_option = "--api-base-url";
constexpr std::string_view refused_base_url = "Base URL must start with http:// or https://.\n";

constexpr std::string_view usage =
    "Usage: velkor-utxo-viewer [--api-base-url URL] [INPUT]\n"
    "Shows INPUT (an inscription id, inscription number, output or satpoint) in the viewer's window.\n"
    "A second start hands its INPUT to the window that is already open.\n"
    "\n"
    "  --api-base-url URL  use the custom provider at URL (http:// or https://) for this run only;\n"
    "                      nothing is saved\n"
    "  --help              print this help and exit\n"
    "  --version           print the version and exit\n"
    "  --                  end of options: what follows is INPUT even when it starts with '-'\n";

PrintAndExit usage_error(std::string_view problem) {
  return {OutputStream::StandardError, std::string(program) + ": " + std::string(problem) + "\n" + std::string(usage),
          usage_error_status};
}

// For "  ab " first is 2 and the last kept index is 3, so 3 - 2 + 1 = 2 characters remain. Text of
// blanks alone gives an empty view.
std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\v\f\r";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Trimmed as the settings dialog trims it; only web addresses whose host and port a browser keeps as written
// (no blanks, user information or other characters it would rewrite), and never the app's own origin.
std::optional<std::string> checked_base_url(std::string_view value, const Origin& app_origin) {
  std::string_view url = trimmed(value);
  std::optional<Origin> origin = origin_of(url);
  if (!origin || !web_origin(url) || *origin == app_origin) return std::nullopt;
  return std::string(url);
}

}  // namespace

std::variant<LaunchRequest, PrintAndExit> read_command_line(std::span<const std::string> arguments,
                                                            const CommandLineRules& rules) {
  LaunchRequest request;
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    // A lone "-" and an empty argument count as INPUT too; even an empty one sets the field, so a
    // second is refused.
    if (options_ended || !argument.starts_with("-") || argument == "-") {
      if (request.input) return usage_error("only one INPUT may be given");
      request.input = std::string(argument);
      continue;
    }
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    if (argument == "--help") return PrintAndExit{OutputStream::StandardOutput, std::string(usage), 0};
    if (argument == "--version") {
      return PrintAndExit{OutputStream::StandardOutput, std::string(program) + " " + std::string(rules.version) + "\n",
                          0};
    }
    if (argument == "--automation" && rules.driver == DriverArguments::Accepted) continue;

    std::string_view value;
    if (argument == base_url_option) {
      if (i + 1 == arguments.size()) return usage_error("--api-base-url needs a URL");
      // Takes the next argument whatever it looks like, so "--api-base-url --help" reads "--help"
      // as the URL. The increment keeps the loop from seeing it again.
      value = arguments[++i];
    } else if (argument.starts_with(base_url_option) && argument[base_url_option.size()] == '=') {
      // The bare option name was handled above, so the argument is longer and the index tested is
      // in range. "--api-base-url=" gives an empty value.
      value = argument.substr(base_url_option.size() + 1);
    } else {
      return usage_error("unknown option " + std::string(argument));
    }
    if (request.api_base_url) return usage_error("--api-base-url may be given once");
    // A refused value returns at once below, so a field found set by a later argument holds a
    // checked URL.
    request.api_base_url = checked_base_url(value, rules.app_origin);
    if (!request.api_base_url)
      return PrintAndExit{OutputStream::StandardError, std::string(refused_base_url), usage_error_status};
  }
  return request;
}

}  // namespace velkor
