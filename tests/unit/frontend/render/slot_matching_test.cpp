/*
 * Checks which content item lands in which slot of a layout. Items and slots start as JSON and go
 * through the model readers first, so the tests cover reading and matching together. A slot has a
 * numeric key, taken from its fields or its position. If an item names a slot, items are matched
 * by key; if none does, they fill the slots in order.
 */
#include "render/slot_matching.h"

#include <gtest/gtest.h>

#include "model/content_composition.h"

using namespace velkor;
using Json = js::Json;

namespace {

// The id shown in each slot, "" for an empty slot.
std::vector<std::string> fill(const Json& items, const Json& slot_list) {
  const auto placements = model::read_content_composition({{"items", items}}).items;
  const auto slots = model::read_spec_record({{"slots", slot_list}}).slots;
  std::vector<std::string> shown;
  for (std::size_t p = 0; p < slots.size(); ++p) {
    // The result is null when nothing matches. An item whose own id is empty also shows as "", so
    // the returned list cannot tell the two apart.
    const model::ItemPlacement* item = render::item_for_slot(placements, slots[p], p);
    shown.push_back(item ? item->id : "");
  }
  return shown;
}

Json numbered_slots(int count) {
  Json list = Json::array();
  // Numbers start at 1, which is also the key a slot without numeric fields gets at the first
  // position.
  for (int i = 1; i <= count; ++i) list.push_back({{"slot", i}});
  return list;
}

}  // namespace

TEST(SlotKey, FirstNumericOfSlotIndexIdElsePosition) {
  struct Case {
    const char* slot;
    std::size_t position;
    double key;
  };
  // A field that is no number is passed over, not read as 0: "two" leads on to index 7, and null
  // leads on to id "5". An empty text and true do not count as numbers either. The last resort is
  // the position plus one, so position 2 gives 3, and even an entry that is no record keeps its
  // place in the list.
  for (const Case& c : {Case{R"({"slot": 4, "index": 9})", 0, 4}, Case{R"({"slot": "2"})", 0, 2},
                        Case{R"({"slot": "two", "index": 7})", 0, 7}, Case{R"({"slot": null, "id": "5"})", 0, 5},
                        Case{R"({"id": "left-panel"})", 2, 3}, Case{R"({"slot": ""})", 2, 3},
                        Case{R"({"slot": true})", 3, 4}, Case{R"("not a record")", 4, 5}}) {
    EXPECT_EQ(render::slot_key(model::read_spec_record({{"slots", Json::array({*js::parse(c.slot)})}}).slots.front(),
                               c.position),
              c.key)
        << c.slot;
  }
}

TEST(SlotMatching, Cases) {
  struct Case {
    const char* name;
    Json items;
    Json slot_list;
    std::vector<std::string> shown;
  };
  // A slotIndex n matches both key n and key n + 1, which lets lists counted from zero and from
  // one work. The price is visible in the "from one" case: slot 2 takes "a" (1 + 1) before it gets
  // to "b" (2), so "a" is shown twice and "c" not at all. A match does not use an item up.
  const std::vector<Case> cases = {
      {"named entries leave the other slots empty",
       *js::parse(R"([{"id": "three", "slotNumber": 3}, {"id": "one", "slot": 1}])"),
       numbered_slots(4),
       {"one", "", "three", ""}},
      {"plain ids fill by position", Json{"a", "b", "c"}, numbered_slots(4), {"a", "b", "c", ""}},
      {"slotIndex from zero",
       *js::parse(R"([{"id": "a", "slotIndex": 0}, {"id": "b", "slotIndex": 1}, {"id": "c", "slotIndex": 2}])"),
       numbered_slots(3),
       {"a", "b", "c"}},
      {"slotIndex from one: the first match wins",
       *js::parse(R"([{"id": "a", "slotIndex": 1}, {"id": "b", "slotIndex": 2}, {"id": "c", "slotIndex": 3}])"),
       numbered_slots(3),
       {"a", "a", "b"}},
      {"one named entry turns positional filling off",
       *js::parse(R"([{"id": "two", "slot": 2}, {"id": "x"}, {"id": "y"}])"),
       numbered_slots(3),
       {"", "two", ""}},
      {"slotNumber wins over slot",
       *js::parse(R"([{"id": "n", "slotNumber": 3, "slot": 5}])"),
       *js::parse(R"([{"slot": 3}, {"slot": 5}])"),
       {"n", ""}},
      {"named by a text number",
       *js::parse(R"([{"id": "n", "slot": "2"}])"),
       *js::parse(R"([{"slot": 1}, {"slot": "2"}])"),
       {"", "n"}},
      {"keys fall back to the position",
       *js::parse(R"([{"id": "n", "slot": 3}])"),
       *js::parse(R"([{}, {"id": "side"}, {"id": "left"}])"),
       {"", "", "n"}},
      {"an empty first entry leaves slot 1 empty", Json{"", "b"}, numbered_slots(2), {"", "b"}},
      {"offsets order positional filling",
       *js::parse(R"([{"id": "late", "offset": 900}, {"id": "early", "offset": 0}])"),
       numbered_slots(2),
       {"early", "late"}},
      {"more slots than items, items beyond the slots", Json{"a", "b", "c"}, numbered_slots(2), {"a", "b"}},
  };
  // The name tells which row failed, as the rows share this one check.
  for (const Case& c : cases) EXPECT_EQ(fill(c.items, c.slot_list), c.shown) << c.name;
}

TEST(SlotMatching, InformationFlag) {
  // Decides between matching by key and filling by position for the whole list, so one item with a
  // usable number is enough.
  auto flag = [](const char* items) {
    return render::has_slot_information(model::read_content_composition({{"items", *js::parse(items)}}).items);
  };
  EXPECT_FALSE(flag(R"(["a", {"id": "b", "offset": 3}])"));
  // Index 0 counts as information; testing the value for being non-zero would lose it.
  EXPECT_TRUE(flag(R"(["a", {"id": "b", "slotIndex": 0}])"));
  EXPECT_TRUE(flag(R"([{"id": "b", "slot": "1"}])"));
  // Fields that are present but hold no number do not count, so such a list still fills by
  // position.
  EXPECT_FALSE(flag(R"([{"id": "b", "slot": "one", "slotNumber": ""}])"));
}
