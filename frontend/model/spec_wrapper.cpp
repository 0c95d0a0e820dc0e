/*
 * Copies the descriptive fields of a wrapper into optional lines of text and keeps the whole JSON
 * beside them.
 */
#include "model/spec_wrapper.h"

#include "model/line_text.h"

namespace velkor::model {

SpecWrapper read_spec_wrapper(const js::Json& wrapper) {
  const js::Json* layout = js::at_path(wrapper, "spec.layout");
  std::optional<SpecWrapper::LayoutSize> size;
  // A true-ish layout yields a size even when neither side gives a line, so having a size does not
  // promise a width or height.
  if (js::truthy(layout)) size = {line_text(js::member(layout, "width")), line_text(js::member(layout, "height"))};
  return {.detected = js::truthy(js::member(wrapper, "detected")),
          .type = line_text(js::first_present(wrapper, {"meta.type", "spec.type"})),
          .serial = line_text(js::first_present(wrapper, {"meta.serial", "spec.serial"})),
          .layout = std::move(size),
          .slots = line_text(js::at_path(wrapper, "spec.slotCount")),
          .shownJson = wrapper};
}

}  // namespace velkor::model
