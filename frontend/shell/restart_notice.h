#pragma once
// What the stage shows, in place of the empty view, after the host restarted
// the document because its content failed: the host's sentence on what
// happened. Nothing is viewed again until the user asks.

#include <string>

#include "ui/element.h"

namespace velkor::shell {

ui::Element restart_notice(const std::string& text);

}  // namespace velkor::shell
