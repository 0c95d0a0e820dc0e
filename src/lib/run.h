#pragma once

#include <span>

namespace velkor {

// Status with which the process ends when the compiled configuration cannot be built.
inline constexpr int configuration_failure_status = 101;

// The whole program: build the configuration on its own thread, then run the window shell with the command line
// (`arguments`, the program's own name first) until it ends. Returns the process's exit status.
int run(std::span<char*> arguments);

}  // namespace velkor
