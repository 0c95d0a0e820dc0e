#pragma once
// A square of `size` pixels a side, centred across its parent: the box a
// standalone renderer draws in, and the status box shown in its place while
// there is nothing to draw. Its class names which one it is; the style sheet
// gives each its look.

#include <string_view>

#include "ui/element.h"

namespace velkor::render {

ui::Element square_box(double size, std::string_view cls);

}  // namespace velkor::render
