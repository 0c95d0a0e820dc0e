#include "render/slot_matching.h"

namespace velkor::render {
namespace {

bool matches(const SlotPlacement& placement, double key, std::size_t position) {
  const auto named = placement.slotNumber ? placement.slotNumber : placement.slot;
  if (named) return *named == key;
  if (placement.slotIndex) {
    const double p = static_cast<double>(position);
    return *placement.slotIndex == p || *placement.slotIndex == p + 1;
  }
  return false;
}

}  // namespace

bool has_slot_information(const std::vector<SlotPlacement>& placements) {
  for (const auto& p : placements) {
    if (p.slotNumber || p.slot || p.slotIndex) return true;
  }
  return false;
}

double slot_key(const js::Json& slot, std::size_t position) {
  for (const char* field : {"slot", "index", "id"}) {
    if (auto key = js::number_or_none(js::member(slot, field))) return *key;
  }
  return static_cast<double>(position) + 1;
}

const SlotPlacement* item_for_slot(const std::vector<SlotPlacement>& placements, const js::Json& slot,
                                   std::size_t position) {
  const double key = slot_key(slot, position);
  for (const auto& placement : placements) {
    if (matches(placement, key, position)) return &placement;
  }
  if (has_slot_information(placements) || position >= placements.size()) return nullptr;
  return &placements[position];
}

}  // namespace velkor::render
