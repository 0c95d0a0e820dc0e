#pragma once
// The three built-in display grids that place several inscriptions over a picture.

#include <cstddef>
#include <string_view>
#include <vector>

namespace velkor::render {

struct GridSlot {
  int slot = 0;  // from 1
  double x = 0, y = 0, w = 0, h = 0;
};

struct GridSpec {
  struct {
    double width = 0, height = 0;
  } layout;
  int slotCount = 0;
  std::vector<GridSlot> slots;  // in display order
};

const GridSpec& grid_2x2();
const GridSpec& grid_3x3();
const GridSpec& grid_4x4();

struct GridChoice {
  std::string_view picture_path;  // made absolute by the API client's address rule
  const GridSpec& spec;
};

// 2×2 up to four ids, 3×3 up to nine, 4×4 beyond.
GridChoice choose_default_grid(std::size_t count);

// A slot's box in percent of the layout, unrounded.
struct PercentBox {
  double left = 0, top = 0, width = 0, height = 0;
};

PercentBox grid_cell_box(const GridSpec& spec, const GridSlot& slot);

}  // namespace velkor::render
