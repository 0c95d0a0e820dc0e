#pragma once
// The items of a layout given by the document address: placements read from
// a JSON array, or plain ids from a comma-separated list.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkor::viewer {

struct LogicalPlacement {
  std::string id;
  int index = 0;
  std::optional<double> slot;
  std::optional<double> slotIndex;
  std::optional<double> slotNumber;
  std::optional<double> offset;
};

// From the `logicalPlacements` parameter; empty when it is absent, not JSON or not an array.
std::vector<LogicalPlacement> read_logical_placements(std::string_view json_text);

// From the `logicalItemIds` parameter: split at commas, trimmed, empty parts dropped.
std::vector<LogicalPlacement> read_logical_item_ids(std::string_view ids);

}  // namespace velkor::viewer
