/*
 * Turns a composition body into typed fields, so absent or null members keep the record's
 * defaults. The item list goes through read_items, which picks one list, gives every entry its
 * received position, drops objects without a usable id and finally lets order_by_offset settle the
 * order.
 */
#include "model/content_composition.h"

namespace velkor::model {
namespace {

// The first id field present and not null; an empty, zero or false one drops the entry.
std::optional<std::string> entry_id(const js::Json& entry) {
  // The choice stops at the first field that is not null, so {"id": "", "itemId": "a"} drops the
  // entry instead of using "a".
  const js::Json* id = js::first_present(entry, {"id", "inscriptionId", "inscription_id", "itemId", "item_id"});
  if (!js::truthy(id)) return std::nullopt;
  return js::to_text(*id);
}

std::vector<ItemPlacement> read_items(const js::Json& body) {
  const js::Json* list = js::first_present(body, {"items", "placements", "itemPlacements", "itemIds"});
  std::vector<ItemPlacement> items;
  if (!list || !list->is_array()) return items;
  int index = 0;
  for (const auto& entry : *list) {
    // Counted before an entry can be skipped, so positions keep their gaps: when the second of
    // three is dropped, the others hold 0 and 2.
    const int position = index++;
    if (entry.is_string()) {
      // A bare text carries no offset, so one such entry keeps the whole list in received order.
      items.push_back({entry.get<std::string>(), position, {}, {}, {}, {}});
    } else if (entry.is_object()) {
      auto id = entry_id(entry);
      if (!id) continue;
      items.push_back({std::move(*id), position, js::number_or_none(js::member(entry, "slot")),
                       js::number_or_none(js::member(entry, "slotIndex")),
                       js::number_or_none(js::member(entry, "slotNumber")),
                       js::number_or_none(js::member(entry, "offset"))});
    }
  }
  order_by_offset(items);
  return items;
}

}  // namespace

ContentComposition read_content_composition(const js::Json& body) {
  ContentComposition record;
  record.isComposition = js::truthy(js::member(body, "isComposition"));
  if (const js::Json* root = js::member(body, "rootId"); js::present(root)) record.rootId = js::to_text(*root);
  if (const js::Json* spec = js::member(body, "spec"); js::present(spec)) record.spec = read_spec_record(*spec);
  record.items = read_items(body);
  return record;
}

}  // namespace velkor::model
