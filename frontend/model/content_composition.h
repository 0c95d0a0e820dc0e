#pragma once
// The content-composition body, read once where it arrives.

#include <optional>
#include <string>
#include <vector>

#include "core/js_value.h"
#include "model/item_placement.h"
#include "model/spec_record.h"

namespace velkor::model {

struct ContentComposition {
  bool isComposition = false;      // a true-ish `isComposition`
  std::string rootId;              // `rootId` as text; empty when absent or null
  std::optional<SpecRecord> spec;  // `spec` when present and not null: preferred over the content-spec body
  // `items`, then `placements`, then `itemPlacements`, then `itemIds`, in the order they are shown.
  std::vector<ItemPlacement> items;

  bool operator==(const ContentComposition&) const = default;
};

ContentComposition read_content_composition(const js::Json& body);

}  // namespace velkor::model
