#include "model/content_spec.h"

#include <gtest/gtest.h>

using namespace velkor;

TEST(ContentSpec, OddBodies) {
  struct Case {
    const char* body;
    std::optional<std::string> sourceSpecId;
    std::size_t member_slots;  // read on `spec`, else on the whole body
    std::size_t layout_slots;  // read on the whole body, one level down too
    bool grouped;
  };
  for (const Case& c : {
           Case{R"({"source": {"specId": "a"}, "spec": {"slots": [{}], "groups": {"level": "A", "side": "+"}}})", "a",
                1, 1, true},
           Case{
               R"({"source": {"specId": "a"}, "spec": null, "slots": [{}, {}], "groups": {"level": "A", "side": "-"}})",
               "a", 2, 2, true},
           Case{R"({"spec": {}, "slots": [{}], "groups": {"level": "A", "side": "+"}})", std::nullopt, 0, 1, false},
           Case{R"({"source": {"specId": 7}, "spec": 5})", std::nullopt, 0, 0, false},
           Case{R"({"source": "a", "spec": {"layout": {"slots": [{}]}}})", std::nullopt, 1, 0, false},
           Case{R"([{"spec": {"slots": [{}]}}])", std::nullopt, 0, 0, false},
           Case{R"(null)", std::nullopt, 0, 0, false},
       }) {
    const auto record = model::read_content_spec(*js::parse(c.body));
    EXPECT_EQ(record.sourceSpecId, c.sourceSpecId) << c.body;
    EXPECT_EQ(record.memberSpec.slots.size(), c.member_slots) << c.body;
    EXPECT_EQ(record.layoutSpec.slots.size(), c.layout_slots) << c.body;
    EXPECT_EQ(record.group.has_value(), c.grouped) << c.body;
  }
}

TEST(ContentSpec, TheMemberSpecDeclaresItsPartner) {
  const auto record =
      model::read_content_spec(*js::parse(R"({"spec": {"displayedContent": {"direction": "-", "offset": "2"}}})"));
  EXPECT_EQ(record.relation, (model::Relation{model::Side::Before, 2}));
  EXPECT_FALSE(
      model::read_content_spec(*js::parse(R"({"displayedContent": {"direction": "-"}, "spec": {}})")).relation);
}
