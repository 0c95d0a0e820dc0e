#pragma once
// The desktop window shell: opens the window `main` with its web view and serves events until it closes.

#include "lib/app_config.h"
#include "lib/result.h"

namespace velkor {

// Returns when the window has been closed; an error when the shell could not run.
Status run_window_shell(const AppConfig& config);

}  // namespace velkor
