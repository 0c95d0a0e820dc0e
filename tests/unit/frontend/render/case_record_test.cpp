/*
 * Checks how a case record is put together from two JSON sources and printed as lines of indented
 * JSON text. A shared helper takes raw JSON through the model readers, the record builder and the
 * line printer in one pass, so a test compares input text with printed lines and needs no DOM or
 * transport. The cases settle which source wins for a field, what absent or misshapen input
 * prints, and how copied values are written. Several assertions pick a line by index, so they
 * depend on the fixed order of the fields.
 */
#include "render/case_record.h"

#include <gtest/gtest.h>

using namespace velkor;

namespace {

// A null pointer stands for a source that never arrived and gives a default-constructed record. A
// non-null string must be valid JSON, because the parse result is dereferenced directly.
std::vector<std::string> panel(const std::string& id, const char* info, const char* meta) {
  const auto info_record = info ? model::read_content_info(*js::parse(info)) : model::ContentInfo{};
  const auto meta_record = meta ? model::read_collection_meta(*js::parse(meta)) : model::CollectionMeta{};
  return render::case_panel_lines(render::case_record(id, info_record, meta_record));
}

}  // namespace

// Null counts as absent, so the search moves on: the number is null in head and comes from meta as
// 12, and the timestamp comes from summary. Where both hold a value the earlier source wins, as
// with height, where 840000 from head beats 1 from summary.
TEST(CaseRecord, FieldsInOrderFromTheirFirstPresentSource) {
  const char* info = R"({
    "head": {"number": null, "contentType": "image/png", "height": 840000, "timestamp": null, "satpoint": "tx:0:0"},
    "meta": {"number": 12, "collection_name": null, "collection": "Fallback", "name": "Item from info"},
    "summary": {"content_type": "text/plain", "postage": 546, "height": 1, "timestamp": 1700000000.5}
  })";
  // The collection name here beats the "Fallback" of the info record, while the null item name
  // lets the info record's name through. A trait without a type or value keeps its line with that
  // side empty, so {} prints as ": ".
  const char* meta = R"({"collection": {"name": "Velkor Cases"}, "item": {"name": null},
    "traits": [{"type": "Background", "value": "Blue"}, {"type": "Size", "value": 3}, {"type": "Background"}, {}]})";
  EXPECT_EQ(panel("abc\"i0", info, meta), (std::vector<std::string>{
                                              "{",
                                              "  \"onchain\": {",
                                              "    \"number\": 12,",
                                              "    \"id\": \"abc\\\"i0\",",
                                              "    \"content_type\": \"image/png\",",
                                              "    \"postage\": 546,",
                                              "    \"height\": 840000,",
                                              "    \"timestamp\": 1700000000.5,",
                                              "    \"satpoint\": \"tx:0:0\"",
                                              "  },",
                                              "  \"metadata\": {",
                                              "    \"collection\": \"Velkor Cases\",",
                                              "    \"item\": \"Item from info\",",
                                              "    \"traits\": [",
                                              "      \"Background: Blue\",",
                                              "      \"Size: 3\",",
                                              "      \"Background: \",",
                                              "      \": \"",
                                              "    ]",
                                              "  }",
                                              "}",
                                          }));
}

// Absent fields keep their lines and print null, so a field's line index does not depend on which
// sources answered. An empty trait list closes on its own line, which gives 16 lines in all.
TEST(CaseRecord, AbsentSourcesLeaveOnlyTheId) {
  EXPECT_EQ(panel("id1", nullptr, nullptr), (std::vector<std::string>{
                                                "{",
                                                "  \"onchain\": {",
                                                "    \"number\": null,",
                                                "    \"id\": \"id1\",",
                                                "    \"content_type\": null,",
                                                "    \"postage\": null,",
                                                "    \"height\": null,",
                                                "    \"timestamp\": null,",
                                                "    \"satpoint\": null",
                                                "  },",
                                                "  \"metadata\": {",
                                                "    \"collection\": null,",
                                                "    \"item\": null,",
                                                "    \"traits\": []",
                                                "  }",
                                                "}",
                                            }));
}

TEST(CaseRecord, ValuesAreCopiedUnchangedAndWrittenAsAScriptWould) {
  auto lines = panel("x", R"({"head": {"number": 1.0, "height": {"b": [], "a": {"z": 1e21}}, "satpoint": false},
                               "summary": {"postage": "546"}})",
                     R"({"traits": "not a list", "collection": {"name": ["a", 2]}})");
  EXPECT_EQ(lines[2], "    \"number\": 1,");
  EXPECT_EQ(lines[5], "    \"postage\": \"546\",");
  // Nested records come out in name order.
  EXPECT_EQ(
      std::vector<std::string>(lines.begin() + 6, lines.begin() + 14),
      (std::vector<std::string>{"    \"height\": {", "      \"a\": {", "        \"z\": 1e+21", "      },",
                                "      \"b\": []", "    },", "    \"timestamp\": null,", "    \"satpoint\": false"}));
  EXPECT_EQ(lines[16], "    \"collection\": [");
  EXPECT_EQ(lines[21], "    \"traits\": []");
}

TEST(CaseRecord, WrongShapesReadAsAbsentFields) {
  EXPECT_EQ(panel("x", "[1, 2]", "\"text\"")[2], "    \"number\": null,");
  EXPECT_EQ(panel("x", R"({"head": 5})", R"({"traits": [1, null, "t"]})")[14], "      \": \",");
}
