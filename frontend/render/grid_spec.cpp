#include "render/grid_spec.h"

#include "common/api_paths.h"

namespace velkor::render {
namespace {

// A square grid of equal square cells; `columns` gives each column's x, which
// is also each row's y.
GridSpec square_grid(double side, std::vector<double> columns) {
  GridSpec spec;
  spec.layout.width = side;
  spec.layout.height = side;
  for (double y : columns) {
    for (double x : columns) {
      spec.slots.push_back({static_cast<int>(spec.slots.size()) + 1, x, y, 900, 900});
    }
  }
  spec.slotCount = static_cast<int>(spec.slots.size());
  return spec;
}

GridSpec four_by_four() {
  GridSpec spec = square_grid(4096, {104, 1100, 2096, 3092});
  // The built-in 4×4 layout places slot 12 four units right of its column.
  spec.slots[11].x = 3096;
  return spec;
}

}  // namespace

const GridSpec& grid_2x2() {
  static const GridSpec spec = square_grid(2048, {80, 1068});
  return spec;
}

const GridSpec& grid_3x3() {
  static const GridSpec spec = square_grid(3072, {93, 1086, 2079});
  return spec;
}

const GridSpec& grid_4x4() {
  static const GridSpec spec = four_by_four();
  return spec;
}

GridChoice choose_default_grid(std::size_t count) {
  if (count <= 4) return {api_paths::grid_2x2_picture, grid_2x2()};
  if (count <= 9) return {api_paths::grid_3x3_picture, grid_3x3()};
  return {api_paths::grid_4x4_picture, grid_4x4()};
}

PercentBox grid_cell_box(const GridSpec& spec, const GridSlot& slot) {
  return {slot.x / spec.layout.width * 100, slot.y / spec.layout.height * 100, slot.w / spec.layout.width * 100,
          slot.h / spec.layout.height * 100};
}

}  // namespace velkor::render
