#pragma once
// One entry of a composition's item list, after normalisation.

#include <optional>
#include <string>
#include <vector>

#include "core/js_value.h"

namespace velkor::render {

struct SlotPlacement {
  std::string id;
  int index = 0;  // position in the item list as received
  std::optional<double> slot;
  std::optional<double> slotIndex;
  std::optional<double> slotNumber;
  std::optional<double> offset;
};

// The record's item list (`items`, `placements`, `itemPlacements`, `itemIds`)
// as placements, ordered by offset when every entry has one.
std::vector<SlotPlacement> normalize_items(const js::Json& info);

}  // namespace velkor::render
