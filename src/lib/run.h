#pragma once

namespace velkor {

// Status with which the process ends when the compiled configuration cannot be built.
inline constexpr int configuration_failure_status = 101;

// The whole program: build the configuration on its own thread, then run the window until it closes.
// Returns the process's exit status.
int run();

}  // namespace velkor
