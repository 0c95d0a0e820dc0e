#pragma once
// The square every standalone renderer draws in: `size` pixels a side,
// centred across its parent, clipping what it holds.

#include "ui/element.h"

namespace velkor::render {

ui::Element square_box(double size);

}  // namespace velkor::render
