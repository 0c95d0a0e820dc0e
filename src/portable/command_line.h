#pragma once
// The program's command line: velkor-utxo-viewer [--api-base-url URL] [INPUT], or --help, or --version.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "common/web_origin.h"
#include "portable/launch_request.h"

namespace velkor {

// Status of a command line the program does not understand, and of a refused base URL.
inline constexpr int usage_error_status = 2;

enum class OutputStream { StandardOutput, StandardError };

// A command line that is answered by printing alone: help, version, a usage error, a refused base URL.
struct PrintAndExit {
  OutputStream stream;
  std::string text;  // whole lines
  int status;

  bool operator==(const PrintAndExit&) const = default;
};

// WebKit's WebDriver starts a browser it drives with "--automation"; only builds made for it accept that.
enum class DriverArguments { Refused, Accepted };

struct CommandLineRules {
  std::string_view version;
  Origin app_origin;  // never accepted as a base URL
  DriverArguments driver = DriverArguments::Refused;
};

// `arguments` without the program's own name.
std::variant<LaunchRequest, PrintAndExit> read_command_line(std::span<const std::string> arguments,
                                                            const CommandLineRules& rules);

}  // namespace velkor
