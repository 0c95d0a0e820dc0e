#include "render/square_box.h"

#include "core/css_units.h"

namespace velkor::render {

ui::Element square_box(double size) {
  return ui::h("div")
      .style("width", js::px(size))
      .style("height", js::px(size))
      .style("margin", "0 auto")
      .style("border-radius", "0")
      .style("overflow", "hidden")
      .style("background", "transparent")
      .style("box-shadow", "none")
      .style("border", "none");
}

}  // namespace velkor::render
