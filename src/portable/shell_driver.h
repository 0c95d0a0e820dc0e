#pragma once
// What every window shell does with the program's command lines, written once: this start's prints, or opens the
// window (or goes to the window another process has open); a later start's goes to the open window. A backend
// derives from it and carries out the primitives (the private `*_impl` functions) with its platform's calls.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/error_or.h"
#include "portable/command_line.h"
#include "portable/launch_request.h"

namespace velkor {

class ShellDriver {
 public:
  ShellDriver(const ShellDriver&) = delete;
  ShellDriver& operator=(const ShellDriver&) = delete;

  // The whole run, `arguments` being the program's command line, its own name first. Returns the status to end
  // with, at once for a command line that only prints.
  ErrorOr<int> run(std::span<char* const> arguments);

 protected:
  explicit ShellDriver(CommandLineRules rules) : rules_(rules) {}
  ~ShellDriver() = default;

  // A start's arguments (without the program's name) as the running shell receives them, from any process of the
  // session: the window shows their request. What only prints is returned, for the start that sent them.
  std::optional<PrintAndExit> arrived(std::span<const std::string> arguments);

 private:
  // Prints to this process's own output.
  virtual void print_impl(const PrintAndExit& printed) = 0;
  // Serves the window until it closes; `first` is this start's request, `given` its arguments as they were
  // given. Returns the status to end with.
  virtual ErrorOr<int> serve_impl(LaunchRequest first, std::span<const std::string> given) = 0;
  // Opens the window showing `request`, or hands the request to the window already open.
  virtual void show_impl(LaunchRequest request) = 0;

  CommandLineRules rules_;
};

// The program's arguments without its own name.
std::vector<std::string> arguments_after_name(std::span<char* const> arguments);

}  // namespace velkor
