#include "viewer/error_box.h"

namespace velkor::viewer {

ui::Element error_box(std::string class_name, std::string message) {
  return ui::h("div")
      .cls(class_name)
      .style("padding", "12px 14px")
      .style("border-radius", "14px")
      .style("background", "rgba(255, 240, 240, 0.95)")
      .style("border", "1px solid rgba(180,0,0,0.12)")
      .style("color", "#8b0000")
      .style("font-size", "14px")
      .text(std::move(message));
}

}  // namespace velkor::viewer
