#include "render/runtime_badge.h"

namespace velkor::render {

ui::Element RuntimeBadge::render() {
  return ui::h("div")
      .cls("runtime-badge")
      .style("position", "absolute")
      .style("bottom", "8px")
      .style("right", "18px")
      .style("z-index", "9999")
      .style("opacity", "0.7")
      .style("padding", "3px 6px")
      .style("border-radius", "4px")
      .style("background", "rgba(0,0,0,0.55)")
      .style("color", "white")
      .style("font-size", "10px")
      .style("font-weight", "600")
      .style("letter-spacing", "0.04em")
      .style("pointer-events", "none")
      .style("user-select", "none")
      .style("-webkit-user-select", "none")
      .text("Runtime · " + props().label);
}

}  // namespace velkor::render
