#pragma once

#include "platform/browser_window.h"

namespace velkor::shell {

// The side of the square the controller draws in, from the viewport and
// whether the info panel takes its column.
double stage_size(platform::Viewport viewport, bool info_shown);

}  // namespace velkor::shell
