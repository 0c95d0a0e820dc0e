#pragma once
// Where a composition's slots land in a square of `size` pixels.

#include <optional>

#include "core/js_value.h"

namespace velkor::render {

struct LayoutSize {
  double width = 0, height = 0;
};

// `layout.width` then `width` (and the same for heights): the first that reads
// as a finite, non-zero number; else the drawing size.
LayoutSize layout_size(const js::Json& spec, double size);

struct PixelBox {
  double left = 0, top = 0, width = 0, height = 0;
};

// The slot's cell in whole pixels; none when its geometry does not read as
// finite numbers (an absent value or a text that is no number), or the layout
// gives no finite position.
std::optional<PixelBox> slot_cell_box(const js::Json& slot, LayoutSize layout, double size);

}  // namespace velkor::render
