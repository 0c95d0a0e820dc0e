#include "render/slot_matching.h"

#include <gtest/gtest.h>

using namespace velkor;
using render::SlotPlacement;
using Json = js::Json;

namespace {

std::vector<std::string> ids_of(const std::vector<SlotPlacement>& placements) {
  std::vector<std::string> ids;
  for (const auto& p : placements) ids.push_back(p.id);
  return ids;
}

// The id shown in each slot, "" for an empty slot.
std::vector<std::string> fill(const Json& items, const Json& slot_list) {
  const auto placements = render::normalize_items(Json{{"items", items}});
  std::vector<std::string> shown;
  for (std::size_t p = 0; p < slot_list.size(); ++p) {
    const SlotPlacement* item = render::item_for_slot(placements, slot_list[p], p);
    shown.push_back(item ? item->id : "");
  }
  return shown;
}

Json numbered_slots(int count) {
  Json list = Json::array();
  for (int i = 1; i <= count; ++i) list.push_back({{"slot", i}});
  return list;
}

}  // namespace

TEST(NormalizeItems, TheItemListFallsThroughAbsentAndNullOnly) {
  struct Case {
    const char* info;
    std::vector<std::string> ids;
  };
  for (const Case& c : {
           Case{R"({"items": ["a", "b"]})", {"a", "b"}},
           Case{R"({"items": null, "placements": [{"id": "p"}]})", {"p"}},
           Case{R"({"itemPlacements": [{"itemId": "q"}]})", {"q"}},
           Case{R"({"itemIds": ["r"]})", {"r"}},
           Case{R"({"items": {"0": "a"}, "itemIds": ["r"]})", {}},  // present but not a list
           Case{R"({"items": "a,b"})", {}},
           Case{R"({"items": 5})", {}},
           Case{R"({})", {}},
           Case{R"([1, 2])", {}},
       }) {
    EXPECT_EQ(ids_of(render::normalize_items(*js::parse(c.info))), c.ids) << c.info;
  }
}

TEST(NormalizeItems, EntryForms) {
  const Json info = *js::parse(R"({"items": [
      "plain",
      "",
      {"id": null, "inscriptionId": "", "itemId": "skipped-empty-first"},
      {"id": "", "itemId": "not-consulted"},
      {"id": 0},
      {"id": false},
      {"inscription_id": "snake", "slot": "2", "slotIndex": "", "slotNumber": null, "offset": "x"},
      {"item_id": 42, "offset": 7.5},
      null,
      12,
      {"id": "last", "slotNumber": 3}
  ]})");
  const auto placements = render::normalize_items(info);
  ASSERT_EQ(ids_of(placements), (std::vector<std::string>{"plain", "", "snake", "42", "last"}));
  EXPECT_EQ(placements[0].index, 0);
  EXPECT_EQ(placements[1].index, 1);
  EXPECT_EQ(placements[2].index, 6);  // counts the dropped entries
  EXPECT_EQ(placements[2].slot, 2.0);
  EXPECT_FALSE(placements[2].slotIndex);
  EXPECT_FALSE(placements[2].slotNumber);
  EXPECT_FALSE(placements[2].offset);
  EXPECT_EQ(placements[3].offset, 7.5);
  EXPECT_EQ(placements[4].slotNumber, 3.0);
}

TEST(NormalizeItems, SortedByOffsetOnlyWhenEveryEntryHasOne) {
  const Json all = *js::parse(
      R"({"items": [{"id": "c", "offset": 30}, {"id": "a", "offset": 10}, {"id": "b1", "offset": 20},
                    {"id": "b2", "offset": "20"}]})");
  EXPECT_EQ(ids_of(render::normalize_items(all)), (std::vector<std::string>{"a", "b1", "b2", "c"}));

  const Json one_missing =
      *js::parse(R"({"items": [{"id": "c", "offset": 30}, {"id": "a", "offset": 10}, {"id": "x"}]})");
  EXPECT_EQ(ids_of(render::normalize_items(one_missing)), (std::vector<std::string>{"c", "a", "x"}));

  const Json with_text = *js::parse(R"({"items": [{"id": "c", "offset": 30}, "a"]})");
  EXPECT_EQ(ids_of(render::normalize_items(with_text)), (std::vector<std::string>{"c", "a"}));
}

TEST(SlotKey, FirstNumericOfSlotIndexIdElsePosition) {
  struct Case {
    const char* slot;
    std::size_t position;
    double key;
  };
  for (const Case& c : {Case{R"({"slot": 4, "index": 9})", 0, 4}, Case{R"({"slot": "2"})", 0, 2},
                        Case{R"({"slot": "two", "index": 7})", 0, 7}, Case{R"({"slot": null, "id": "5"})", 0, 5},
                        Case{R"({"id": "left-panel"})", 2, 3}, Case{R"({"slot": ""})", 2, 3},
                        Case{R"({"slot": true})", 3, 4}, Case{R"("not a record")", 4, 5}}) {
    EXPECT_EQ(render::slot_key(*js::parse(c.slot), c.position), c.key) << c.slot;
  }
}

TEST(SlotMatching, Cases) {
  struct Case {
    const char* name;
    Json items;
    Json slot_list;
    std::vector<std::string> shown;
  };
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
  for (const Case& c : cases) EXPECT_EQ(fill(c.items, c.slot_list), c.shown) << c.name;
}

TEST(SlotMatching, InformationFlag) {
  auto flag = [](const char* items) {
    return render::has_slot_information(render::normalize_items(Json{{"items", *js::parse(items)}}));
  };
  EXPECT_FALSE(flag(R"(["a", {"id": "b", "offset": 3}])"));
  EXPECT_TRUE(flag(R"(["a", {"id": "b", "slotIndex": 0}])"));
  EXPECT_TRUE(flag(R"([{"id": "b", "slot": "1"}])"));
  EXPECT_FALSE(flag(R"([{"id": "b", "slot": "one", "slotNumber": ""}])"));
}
