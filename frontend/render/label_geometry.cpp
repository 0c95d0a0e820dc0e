/*
 * Computes a label's box and type scale.
 */
#include "render/label_geometry.h"

#include <algorithm>
#include <cmath>

namespace velkor::render {

// An area at x 100, width 500 has m = 80, giving x 168 and width 352; the right edge, 520, keeps
// its full margin. Without a templateId there is no raise.
LabelArea inner_label_area(const LabelArea& area, std::optional<std::string_view> templateId) {
  const double m = 0.16 * area.w;
  const double n = 0.06 * area.h;
  const double raise = templateId == "velkor-case-label-v1" ? 10 : 0;
  return {area.x + m - 12, area.y + n - raise, area.w - 2 * m + 12, area.h - 2 * n};
}

LabelPlacement label_placement(const LabelArea& inner, double layoutW, double layoutH) {
  return {inner.x / layoutW * 100, inner.y / layoutH * 100, inner.w / layoutW * 100, inner.h / layoutH * 100};
}

double label_scale(double renderSize) { return std::max(0.1, renderSize / 800); }

}  // namespace velkor::render
