/*
 * Reads a command line into either something to print or a launch request, and hands it to the
 * backend's primitives. The first start prints here, while a later start's output is returned to
 * the caller.
 */
#include "portable/shell_driver.h"

#include <utility>
#include <variant>

namespace velkor {

ErrorOr<int> ShellDriver::run(std::span<char* const> arguments) {
  // This vector must outlive the serve_impl call below, which receives it only as a span.
  std::vector<std::string> given = arguments_after_name(arguments);
  auto read = read_command_line(given, rules_);
  if (auto* printed = std::get_if<PrintAndExit>(&read)) {
    print_impl(*printed);
    return printed->status;
  }
  return serve_impl(std::get<LaunchRequest>(std::move(read)), given);
}

std::optional<PrintAndExit> ShellDriver::arrived(std::span<const std::string> arguments) {
  auto read = read_command_line(arguments, rules_);
  if (auto* printed = std::get_if<PrintAndExit>(&read)) return std::move(*printed);
  show_impl(std::get<LaunchRequest>(std::move(read)));
  return std::nullopt;
}

std::vector<std::string> arguments_after_name(std::span<char* const> arguments) {
  // The size check also covers an empty command line, where begin() + 1 would be out of range.
  return arguments.size() > 1 ? std::vector<std::string>(arguments.begin() + 1, arguments.end())
                              : std::vector<std::string>();
}

}  // namespace velkor
