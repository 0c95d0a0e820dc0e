/*
 * Flattens the accepted shapes of an item list, plain id strings or records, into one placement
 * type, then orders the result by offset if it can.
 */
#include "render/slot_placement.h"

#include <algorithm>

namespace velkor::render {
namespace {

// The first id field present and not null; an empty, zero or false one drops the entry.
std::optional<std::string> record_entry_id(const js::Json& entry) {
  const js::Json* id = js::first_present(entry, {"id", "inscriptionId", "inscription_id", "itemId", "item_id"});
  if (!js::truthy(id)) return std::nullopt;
  return js::to_text(*id);
}

}  // namespace

std::vector<SlotPlacement> normalize_items(const js::Json& info) {
  const js::Json* list = js::first_present(info, {"items", "placements", "itemPlacements", "itemIds"});
  std::vector<SlotPlacement> placements;
  if (!list || !list->is_array()) return placements;

  int index = 0;
  for (const auto& entry : *list) {
    // Counted before any entry is dropped, so index keeps the received position: if the first
    // entry has no usable id, the second still gets 1.
    const int position = index++;
    if (entry.is_string()) {
      placements.push_back({entry.get<std::string>(), position, {}, {}, {}, {}});
    } else if (entry.is_object()) {
      auto id = record_entry_id(entry);
      if (!id) continue;
      placements.push_back({std::move(*id), position, js::number_or_none(js::member(entry, "slot")),
                            js::number_or_none(js::member(entry, "slotIndex")),
                            js::number_or_none(js::member(entry, "slotNumber")),
                            js::number_or_none(js::member(entry, "offset"))});
    }
  }

  // A plain string never has an offset, so a single one in the list keeps the received order.
  bool all_have_offsets = !placements.empty() && std::all_of(placements.begin(), placements.end(),
                                                             [](const auto& p) { return p.offset.has_value(); });
  if (all_have_offsets) {
    // Stable, so entries with equal offsets stay in received order; index is not renumbered.
    std::stable_sort(placements.begin(), placements.end(),
                     [](const SlotPlacement& a, const SlotPlacement& b) { return *a.offset < *b.offset; });
  }
  return placements;
}

}  // namespace velkor::render
