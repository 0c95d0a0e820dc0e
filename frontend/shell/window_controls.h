#pragma once
// The toolbar's window buttons, on the host's own window. A failure (or a
// document opened outside the host) writes its console message and changes
// nothing.

#include <functional>

#include "services/services.h"

namespace velkor::shell {

void minimize_window(Services& services);

// Maximizes or restores as the host says the window is now, not as the shell
// believes: the title bar may have changed it. `shown` gets the state reached.
void toggle_maximize_window(Services& services, std::function<void(bool maximized)> shown);

}  // namespace velkor::shell
