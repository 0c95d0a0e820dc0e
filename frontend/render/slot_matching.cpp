/*
 * Pairs slots with placements, by slot fields when any placement has one and by list position
 * otherwise.
 */
#include "render/slot_matching.h"

namespace velkor::render {
namespace {

bool matches(const model::ItemPlacement& placement, double key, std::size_t position) {
  // slotNumber wins over slot, and once either is set slotIndex is not consulted, even if the key
  // differs.
  const auto named = placement.slotNumber ? placement.slotNumber : placement.slot;
  if (named) return *named == key;
  if (placement.slotIndex) {
    const double p = static_cast<double>(position);
    // Accepts counting from 0 or from 1, so slotIndex 1 fits positions 0 and 1; list order decides
    // between rival placements.
    return *placement.slotIndex == p || *placement.slotIndex == p + 1;
  }
  return false;
}

}  // namespace

bool has_slot_information(const std::vector<model::ItemPlacement>& placements) {
  for (const auto& p : placements) {
    if (p.slotNumber || p.slot || p.slotIndex) return true;
  }
  return false;
}

double slot_key(const model::SlotRecord& slot, std::size_t position) {
  return slot.key.value_or(static_cast<double>(position) + 1);
}

const model::ItemPlacement* item_for_slot(const std::vector<model::ItemPlacement>& placements,
                                          const model::SlotRecord& slot, std::size_t position) {
  const double key = slot_key(slot, position);
  for (const auto& placement : placements) {
    if (matches(placement, key, position)) return &placement;
  }
  if (has_slot_information(placements) || position >= placements.size()) return nullptr;
  // Points into the caller's vector, so it is valid only while that vector is unchanged.
  return &placements[position];
}

}  // namespace velkor::render
