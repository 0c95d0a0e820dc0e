#include "render/composition_geometry.h"

#include <cmath>

#include "core/round_half_up.h"

namespace velkor::render {
namespace {

double extent(const js::Json& spec, std::initializer_list<std::string_view> paths, double size) {
  for (auto path : paths) {
    double value = js::to_number(js::at_path(spec, path));
    if (std::isfinite(value) && value != 0) return value;
  }
  return size;
}

// Null and the empty text read as 0, as a script's Number() reads them.
std::optional<double> coordinate(const js::Json& slot, std::initializer_list<std::string_view> names) {
  const js::Json* value = nullptr;
  for (auto name : names) {
    value = js::member(slot, name);
    if (js::present(value)) break;
  }
  double number = js::to_number(value);
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

LayoutSize layout_size(const js::Json& spec, double size) {
  return {extent(spec, {"layout.width", "width"}, size), extent(spec, {"layout.height", "height"}, size)};
}

std::optional<PixelBox> slot_cell_box(const js::Json& slot, LayoutSize layout, double size) {
  auto x = coordinate(slot, {"x"});
  auto y = coordinate(slot, {"y"});
  auto w = coordinate(slot, {"w", "width"});
  auto h = coordinate(slot, {"h", "height"});
  if (!x || !y || !w || !h) return std::nullopt;
  PixelBox box{js::round_half_up(*x / layout.width * size), js::round_half_up(*y / layout.height * size),
               js::round_half_up(*w / layout.width * size), js::round_half_up(*h / layout.height * size)};
  for (double value : {box.left, box.top, box.width, box.height}) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return box;
}

}  // namespace velkor::render
