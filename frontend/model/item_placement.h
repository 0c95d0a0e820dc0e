#pragma once
// One item of a composition and the slot it asks for: an entry of a
// content-composition record's item list, or of the document address.

#include <optional>
#include <string>
#include <vector>

namespace velkor::model {

struct ItemPlacement {
  std::string id;
  int index = 0;  // position in the list as received, dropped entries counted
  std::optional<double> slot;
  std::optional<double> slotIndex;
  std::optional<double> slotNumber;
  std::optional<double> offset;

  bool operator==(const ItemPlacement&) const = default;
};

// Stable-sorted by offset when every placement has one; else left as received.
void order_by_offset(std::vector<ItemPlacement>& placements);

}  // namespace velkor::model
