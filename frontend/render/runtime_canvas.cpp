#include "render/runtime_canvas.h"

#include "core/css_units.h"
#include "core/drawable_size.h"
#include "core/js_value.h"

namespace velkor::render {

std::string runtime_canvas_scale(double size) {
  return "scale(" + js::number_text(js::drawable_size(size) / runtime_canvas_size) + ")";
}

ui::Element runtime_outer_box(double size) {
  std::string side = js::px(js::drawable_size(size));
  return ui::h("div")
      .style("width", side)
      .style("height", side)
      .style("margin", "0 auto")
      .style("position", "relative")
      .style("overflow", "visible")
      .style("background", "transparent");
}

ui::Element runtime_canvas(double size) {
  return ui::h("div")
      .style("position", "absolute")
      .style("left", "0")
      .style("top", "0")
      .style("width", js::px(runtime_canvas_size))
      .style("height", js::px(runtime_canvas_size))
      .style("transform", runtime_canvas_scale(size))
      .style("transform-origin", "0 0")
      .style("transform-style", "preserve-3d")
      .style("overflow", "visible");
}

ui::Element canvas_picture(const std::string& address) {
  return ui::h("img")
      .attr_if(!address.empty(), "src", address)
      .attr("alt", "")
      .style("position", "absolute")
      .style("left", "0")
      .style("top", "0")
      .style("width", js::px(runtime_canvas_size))
      .style("height", js::px(runtime_canvas_size))
      .style("pointer-events", "none")
      .style("user-select", "none")
      .style("-webkit-user-select", "none");
}

ui::Element child_holder(std::string title) {
  return ui::h("div")
      .attr("title", std::move(title))
      .style("position", "absolute")
      .style("left", "0")
      .style("top", "0")
      .style("width", "100%")
      .style("height", "100%")
      .style("display", "flex")
      .style("align-items", "center")
      .style("justify-content", "center")
      .style("overflow", "hidden")
      .style("pointer-events", "none");
}

}  // namespace velkor::render
