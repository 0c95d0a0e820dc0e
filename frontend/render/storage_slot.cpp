#include "render/storage_slot.h"

#include <cmath>

namespace velkor::render {

std::optional<StorageSlot> storage_slot(const model::SuitcaseParameters& p, double number) {
  double k = number - 1;
  double column = std::floor(k / p.rows);
  // NaN (no rows) fails both tests and so has no slot either.
  if (!(column >= 0 && column < static_cast<double>(p.xCols.size()))) return std::nullopt;
  double row = k - column * p.rows;
  return StorageSlot{p.xCols[static_cast<std::size_t>(column)], p.topY + (p.rows - 1 - row) * p.stepY, p.itemWidth,
                     p.itemHeight, 200 + row};
}

}  // namespace velkor::render
