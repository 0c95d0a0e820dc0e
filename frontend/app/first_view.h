#pragma once
// The shell's first view (no input yet), drawn natively at build time with the build-time seams, as the
// markup that index.html carries in #root: the page paints it before its module has loaded, and the module
// then adopts those nodes.

#include <string>
#include <variant>

#include "platform/page_markup.h"

namespace velkor::app {

// Refused when the view cannot be page markup, or when it sent a request: a first view must not wait for the
// network.
std::variant<std::string, platform::MarkupRefusal> first_view_markup();

}  // namespace velkor::app
