/*
 * Turns two textual forms of a layout, a JSON array and a comma-separated id list, into
 * placements. Both readers skip entries without an id but number the rest differently: the array
 * reader keeps the original position, the list reader counts only kept items.
 */
#include "viewer/logical_placements.h"

#include "core/js_value.h"

namespace velkor::viewer {

std::vector<LogicalPlacement> read_logical_placements(std::string_view json_text) {
  std::vector<LogicalPlacement> placements;
  if (json_text.empty()) return placements;
  auto value = js::parse(json_text);
  if (!value || !value->is_array()) return placements;
  int position = 0;
  for (const auto& element : *value) {
    // Counted before the id check: if the second of three elements has no id, the others get 0 and
    // 2.
    int index = position++;
    const js::Json* id = js::first_present(element, {"id", "inscriptionId", "inscription_id", "itemId", "item_id"});
    if (!js::truthy(id)) continue;
    LogicalPlacement placement;
    placement.id = js::to_text(*id);
    placement.index = index;
    placement.slot = js::number_or_none(js::member(element, "slot"));
    placement.slotIndex = js::number_or_none(js::member(element, "slotIndex"));
    placement.slotNumber = js::number_or_none(js::first_present(element, {"slotNumber", "number"}));
    placement.offset = js::number_or_none(js::member(element, "offset"));
    placements.push_back(std::move(placement));
  }
  return placements;
}

std::vector<LogicalPlacement> read_logical_item_ids(std::string_view ids) {
  std::vector<LogicalPlacement> items;
  while (true) {
    auto comma = ids.find(',');
    std::string part = js::trim(ids.substr(0, comma));
    if (!part.empty()) {
      LogicalPlacement item;
      item.id = std::move(part);
      item.index = static_cast<int>(items.size());
      items.push_back(std::move(item));
    }
    // Must come before the next step, where npos + 1 would wrap to 0 and repeat the last part
    // forever.
    if (comma == std::string_view::npos) break;
    ids.remove_prefix(comma + 1);
  }
  return items;
}

}  // namespace velkor::viewer
