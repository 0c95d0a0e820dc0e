/*
 * Builds a div whose inline width and height are the same length.
 */
#include "render/square_box.h"

#include "core/css_units.h"

namespace velkor::render {

ui::Element square_box(double size, std::string_view cls) {
  return ui::h("div").cls(cls).style("width", js::px(size)).style("height", js::px(size));
}

}  // namespace velkor::render
