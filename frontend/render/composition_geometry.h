#pragma once
// Where a composition's slots land in a square of `size` pixels.

#include <optional>

#include "model/spec_record.h"

namespace velkor::render {

struct LayoutSize {
  double width = 0, height = 0;
};

// The spec's layout width and height, each else the drawing size.
LayoutSize layout_size(const model::SpecRecord& spec, double size);

struct PixelBox {
  double left = 0, top = 0, width = 0, height = 0;
};

// The slot's cell in whole pixels; none when its geometry does not read as
// finite numbers, or the layout gives no finite position.
std::optional<PixelBox> slot_cell_box(const model::SlotRecord& slot, LayoutSize layout, double size);

}  // namespace velkor::render
