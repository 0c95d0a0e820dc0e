#pragma once
// The items of a layout given by the document address: placements read from
// a JSON array, or plain ids from a comma-separated list.

#include <string_view>
#include <vector>

#include "model/item_placement.h"

namespace velkor::viewer {

using LogicalPlacement = model::ItemPlacement;

// From the `logicalPlacements` parameter; empty when it is absent, not JSON or not an array.
std::vector<LogicalPlacement> read_logical_placements(std::string_view json_text);

// From the `logicalItemIds` parameter: split at commas, trimmed, empty parts dropped.
std::vector<LogicalPlacement> read_logical_item_ids(std::string_view ids);

}  // namespace velkor::viewer
