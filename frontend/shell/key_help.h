#pragma once
// The overlay that lists the viewer's keys; `?` shows it.

#include <functional>

#include "ui/element.h"

namespace velkor::shell {

ui::Element key_help(std::function<void()> close);

}  // namespace velkor::shell
