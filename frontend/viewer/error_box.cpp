/*
 * Builds a div with the caller's class and message text.
 */
#include "viewer/error_box.h"

namespace velkor::viewer {

ui::Element error_box(std::string class_name, std::string message) {
  return ui::h("div").cls(class_name).text(std::move(message));
}

}  // namespace velkor::viewer
