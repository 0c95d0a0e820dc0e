/*
 * Checks how loosely shaped JSON and text are read into records: info_from_resolve picks an id, a
 * spec id and a list of entries from a result, and the logical readers return ids with their
 * positions. The inputs cover missing, empty, null and wrongly typed fields.
 */
#include <gtest/gtest.h>

#include "model/resolve_info.h"
#include "viewer/logical_placements.h"

using namespace velkor;
using model::InfoEntry;

TEST(ResolveInfo, BuildsTheRecordFromAResult) {
  // In the first case the entry at offset 0 gives the id "a", ahead of contentIds and id. In the
  // second the offset is the text "0": it becomes 0.0 in contents but does not select b, so the id
  // is "c".
  struct Case {
    const char* result;
    std::optional<std::string> id;
    std::optional<std::string> spec_id;
    std::vector<model::InfoEntry> contents;
  } cases[] = {
      {R"({"kind":"utxo","contents":[{"id":"b","offset":5},{"id":"a","offset":0}],"contentIds":["c"],"id":"d"})",
       "a",
       std::nullopt,
       {{"b", 5.0}, {"a", 0.0}}},
      {R"({"kind":"utxo","contents":[{"id":"b","offset":"0"}],"contentIds":["c"]})", "c", std::nullopt, {{"b", 0.0}}},
      {R"({"kind":"utxo","id":"x","rootId":"r"})", "x", "r", {{"x", 0.0}}},
      {R"({"kind":"utxo","contents":[{"id":"n","offset":null},{"id":"m"}]})",
       std::nullopt,
       std::nullopt,
       {{"n", std::nullopt}, {"m", std::nullopt}}},
      {R"({"kind":"inscription","rootId":"r","contentIds":["c"]})", "r", "r", {}},
      {R"({"contentIds":["c1","c2"]})", "c1", std::nullopt, {}},
      {R"({"id":"","rootId":null})", "", std::nullopt, {}},
  };
  for (const auto& c : cases) {
    auto record = model::info_from_resolve(nlohmann::json::parse(c.result));
    EXPECT_EQ(record.id, c.id) << c.result;
    EXPECT_EQ(record.specId, c.spec_id) << c.result;
    EXPECT_EQ(record.contents, c.contents) << c.result;
  }
}

TEST(LogicalPlacements, SkipsElementsWithoutIdButCountsTheirPositions) {
  auto placements = viewer::read_logical_placements(
      R"([{"slot":1},{"inscriptionId":"a","slot":"2","number":3},{"id":"b","slotNumber":"","number":4,"offset":"x"},7,{"id":0}])");
  ASSERT_EQ(placements.size(), 2u);
  EXPECT_EQ(placements[0].id, "a");
  EXPECT_EQ(placements[0].index, 1);
  EXPECT_EQ(placements[0].slot, 2.0);
  // Taken from number, as this element has no slotNumber.
  EXPECT_EQ(placements[0].slotNumber, 3.0);
  EXPECT_EQ(placements[1].id, "b");
  EXPECT_EQ(placements[1].index, 2);
  EXPECT_EQ(placements[1].slotNumber, std::nullopt);  // an empty slotNumber stops the chain
  EXPECT_EQ(placements[1].offset, std::nullopt);

  // An object in place of an array and broken JSON both give an empty list.
  EXPECT_TRUE(viewer::read_logical_placements("{\"id\":\"a\"}").empty());
  EXPECT_TRUE(viewer::read_logical_placements("[").empty());
  // Blank parts are dropped before counting, so b gets index 1, unlike the placements above, where
  // skipped elements use up an index.
  auto items = viewer::read_logical_item_ids(" a ,,b, ");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].id, "b");
  EXPECT_EQ(items[1].index, 1);
}
