#pragma once
// The overlay that lists the viewer's keys; `?` shows it. Outside the desktop
// window it leaves out the keys that need it.

#include <functional>

#include "ui/element.h"

namespace velkor::shell {

ui::Element key_help(bool in_host, std::function<void()> close);

}  // namespace velkor::shell
