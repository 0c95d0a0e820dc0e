#pragma once
// Which item of a composition fills which slot of its spec.

#include <optional>
#include <vector>

#include "model/item_placement.h"
#include "model/spec_record.h"

namespace velkor::render {

// Set when any placement names a slot (`slotNumber`, `slot` or `slotIndex`);
// then slots that nothing names stay empty instead of taking items by position.
bool has_slot_information(const std::vector<model::ItemPlacement>& placements);

// The slot's own key, else its position from 1.
double slot_key(const model::SlotRecord& slot, std::size_t position);

// The placement shown in the slot at `position`, or none.
const model::ItemPlacement* item_for_slot(const std::vector<model::ItemPlacement>& placements,
                                          const model::SlotRecord& slot, std::size_t position);

}  // namespace velkor::render
