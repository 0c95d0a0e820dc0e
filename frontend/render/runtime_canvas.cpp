/*
 * Builds the elements of the runtime canvas. Box and canvas both pass their size through
 * js::drawable_size, so given the same size the scaled canvas fills its box.
 */
#include "render/runtime_canvas.h"

#include "core/css_units.h"
#include "core/drawable_size.h"
#include "core/js_value.h"

namespace velkor::render {

// A drawable size of 512 gives 512 / 2048, so "scale(0.25)".
std::string runtime_canvas_scale(double size) {
  return "scale(" + js::number_text(js::drawable_size(size) / runtime_canvas_size) + ")";
}

ui::Element runtime_outer_box(double size) {
  std::string side = js::px(js::drawable_size(size));
  return ui::h("div").cls("velkor-runtime-box").style("width", side).style("height", side);
}

ui::Element runtime_canvas(double size) {
  return ui::h("div").cls("velkor-runtime-canvas").style("transform", runtime_canvas_scale(size));
}

ui::Element canvas_picture(const std::string& address) {
  return ui::h("img").cls("velkor-runtime-picture").attr_if(!address.empty(), "src", address).attr("alt", "");
}

ui::Element child_holder(std::string title) {
  return ui::h("div").cls("velkor-runtime-child").attr("title", std::move(title));
}

}  // namespace velkor::render
