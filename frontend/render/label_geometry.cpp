#include "render/label_geometry.h"

#include <algorithm>
#include <cmath>

namespace velkor::render {

std::optional<LabelArea> label_area(const js::Json& spec) {
  const js::Json* area = js::at_path(spec, "label.area");
  if (!area || !area->is_object()) return std::nullopt;
  LabelArea result{js::to_number(js::member(area, "x")), js::to_number(js::member(area, "y")),
                   js::to_number(js::member(area, "w")), js::to_number(js::member(area, "h"))};
  for (double value : {result.x, result.y, result.w, result.h}) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return result;
}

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
