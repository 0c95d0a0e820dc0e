#pragma once
// Which item of a composition fills which slot of its spec.

#include <optional>
#include <vector>

#include "core/js_value.h"
#include "render/slot_placement.h"

namespace velkor::render {

// Set when any placement names a slot (`slotNumber`, `slot` or `slotIndex`);
// then slots that nothing names stay empty instead of taking items by position.
bool has_slot_information(const std::vector<SlotPlacement>& placements);

// The slot's `slot`, else `index`, else `id` as a number, else its position from 1.
double slot_key(const js::Json& slot, std::size_t position);

// The placement shown in the slot at `position`, or none.
const SlotPlacement* item_for_slot(const std::vector<SlotPlacement>& placements, const js::Json& slot,
                                   std::size_t position);

}  // namespace velkor::render
