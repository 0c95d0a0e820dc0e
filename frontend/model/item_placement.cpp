/*
 * Sorts placements in place, but only as a whole list, so partly known offsets never mix with
 * received order.
 */
#include "model/item_placement.h"

#include <algorithm>

namespace velkor::model {

void order_by_offset(std::vector<ItemPlacement>& placements) {
  if (placements.empty()) return;
  // This check also makes it valid for the comparison below to dereference both offsets.
  if (!std::all_of(placements.begin(), placements.end(), [](const auto& p) { return p.offset.has_value(); })) return;
  std::stable_sort(placements.begin(), placements.end(),
                   [](const ItemPlacement& a, const ItemPlacement& b) { return *a.offset < *b.offset; });
}

}  // namespace velkor::model
