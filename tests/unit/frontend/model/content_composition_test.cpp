#include "model/content_composition.h"

#include <gtest/gtest.h>

using namespace velkor;
using Json = js::Json;

namespace {

std::vector<model::ItemPlacement> items_of(const Json& body) { return model::read_content_composition(body).items; }

std::vector<std::string> ids_of(const std::vector<model::ItemPlacement>& placements) {
  std::vector<std::string> ids;
  for (const auto& p : placements) ids.push_back(p.id);
  return ids;
}

}  // namespace

TEST(ContentComposition, OddBodies) {
  struct Case {
    const char* body;
    bool isComposition;
    std::string rootId;
    bool ownSpec;
  };
  for (const Case& c : {
           Case{R"({"isComposition": true, "rootId": "r", "spec": {"slots": []}})", true, "r", true},
           Case{R"({"isComposition": "yes", "rootId": 7})", true, "7", false},
           Case{R"({"isComposition": 0, "rootId": null, "spec": null})", false, "", false},
           Case{R"({"isComposition": "", "rootId": "", "spec": 5})", false, "", true},
           Case{R"({"isComposition": [], "rootId": true, "spec": "text"})", true, "true", true},
           Case{R"({})", false, "", false},
           Case{R"([{"isComposition": true}])", false, "", false},
           Case{R"("composition")", false, "", false},
           Case{R"(null)", false, "", false},
       }) {
    const auto record = model::read_content_composition(*js::parse(c.body));
    EXPECT_EQ(record.isComposition, c.isComposition) << c.body;
    EXPECT_EQ(record.rootId, c.rootId) << c.body;
    EXPECT_EQ(record.spec.has_value(), c.ownSpec) << c.body;
  }
}

TEST(ContentComposition, OwnSpecIsReadAsASpecRecord) {
  const auto record = model::read_content_composition(
      *js::parse(R"({"spec": {"layoutName": "Case", "slots": [{"slot": 2, "x": 1, "y": 2, "w": 3, "h": 4}]}})"));
  ASSERT_TRUE(record.spec);
  EXPECT_EQ(record.spec->layoutName, "case");
  EXPECT_EQ(record.spec->slots, (std::vector<model::SlotRecord>{{2, 1, 2, 3, 4}}));
}

TEST(ContentComposition, TheItemListFallsThroughAbsentAndNullOnly) {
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
    EXPECT_EQ(ids_of(items_of(*js::parse(c.info))), c.ids) << c.info;
  }
}

TEST(ContentComposition, ItemForms) {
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
  const auto placements = items_of(info);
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

TEST(ContentComposition, ItemsSortedByOffsetOnlyWhenEveryEntryHasOne) {
  const Json all = *js::parse(
      R"({"items": [{"id": "c", "offset": 30}, {"id": "a", "offset": 10}, {"id": "b1", "offset": 20},
                    {"id": "b2", "offset": "20"}]})");
  EXPECT_EQ(ids_of(items_of(all)), (std::vector<std::string>{"a", "b1", "b2", "c"}));

  const Json one_missing =
      *js::parse(R"({"items": [{"id": "c", "offset": 30}, {"id": "a", "offset": 10}, {"id": "x"}]})");
  EXPECT_EQ(ids_of(items_of(one_missing)), (std::vector<std::string>{"c", "a", "x"}));

  const Json with_text = *js::parse(R"({"items": [{"id": "c", "offset": 30}, "a"]})");
  EXPECT_EQ(ids_of(items_of(with_text)), (std::vector<std::string>{"c", "a"}));
}
