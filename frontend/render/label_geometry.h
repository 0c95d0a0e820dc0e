#pragma once
// Where a trait label sits on its layout, and the scale of its type.

#include <optional>
#include <string_view>

#include "model/label_area.h"

namespace velkor::render {

using model::LabelArea;

// The printable part of the area: side margins of 16 % of its width (reaching
// 12 units farther left), top and bottom margins of 6 % of its height, raised
// 10 units for the "velkor-case-label-v1" template.
LabelArea inner_label_area(const LabelArea& area, std::optional<std::string_view> templateId);

// The label's box in percent of the layout, unrounded.
struct LabelPlacement {
  double left = 0, top = 0, width = 0, height = 0;
};

LabelPlacement label_placement(const LabelArea& inner, double layoutW, double layoutH);

// Type and spacing scale with the drawing size, never below a tenth.
double label_scale(double renderSize);

}  // namespace velkor::render
