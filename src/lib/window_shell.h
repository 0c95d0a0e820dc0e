#pragma once
// The desktop window shell, one per backend (each a ShellDriver): reads the command line, opens the window `main`
// with its web view (or hands the command line to the window already open) and serves events until it closes.

#include <span>

#include "common/error_or.h"
#include "lib/app_config.h"

namespace velkor {

// `arguments` is the program's whole command line, its own name first. Returns the process's exit status once
// the window has been closed, at once for a command line that only prints or that went to the open window; an
// error when the shell could not run.
ErrorOr<int> run_window_shell(const AppConfig& config, std::span<char*> arguments);

}  // namespace velkor
