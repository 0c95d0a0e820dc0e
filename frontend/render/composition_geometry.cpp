/*
 * Scales slots from layout units to whole pixels in a square of the drawing size.
 */
#include "render/composition_geometry.h"

#include <cmath>

#include "core/round_half_up.h"

namespace velkor::render {

LayoutSize layout_size(const model::SpecRecord& spec, double size) {
  return {spec.layoutWidth.value_or(size), spec.layoutHeight.value_or(size)};
}

std::optional<PixelBox> slot_cell_box(const model::SlotRecord& slot, LayoutSize layout, double size) {
  if (!slot.x || !slot.y || !slot.w || !slot.h) return std::nullopt;
  // Each value is scaled along its own axis: x 250 in a layout 1000 wide, drawn at 400, gives 250
  // / 1000 * 400 = 100.
  PixelBox box{js::round_half_up(*slot.x / layout.width * size), js::round_half_up(*slot.y / layout.height * size),
               js::round_half_up(*slot.w / layout.width * size), js::round_half_up(*slot.h / layout.height * size)};
  // A layout width or height of 0 gives infinity or NaN, which must not reach the styles.
  for (double value : {box.left, box.top, box.width, box.height}) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return box;
}

}  // namespace velkor::render
