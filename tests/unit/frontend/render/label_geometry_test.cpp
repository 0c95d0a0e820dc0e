/*
 * Checks the two halves of a trait label: where it goes and what it says. The geometry tests
 * shrink a slot to its inner area, convert that to percentages of the layout and scale the label
 * to the displayed size. The text tests parse a JSON summary, read it into the model and compare
 * the finished strings, with "N/A" standing in where no usable value exists.
 */
#include "render/label_geometry.h"

#include <gtest/gtest.h>

#include "render/trait_label_text.h"

using namespace velkor;
using render::LabelArea;

TEST(LabelGeometry, WorkedExampleWithTheCaseTemplate) {
  LabelArea inner = render::inner_label_area({100, 1500, 1000, 200}, "velkor-case-label-v1");
  EXPECT_DOUBLE_EQ(inner.x, 248);
  EXPECT_DOUBLE_EQ(inner.y, 1502);
  EXPECT_DOUBLE_EQ(inner.w, 692);
  EXPECT_DOUBLE_EQ(inner.h, 176);
  // Each side is a share of the 2048 layout: 248 / 2048 is 12.109375% and 1502 / 2048 is
  // 73.33984375%.
  auto place = render::label_placement(inner, 2048, 2048);
  EXPECT_DOUBLE_EQ(place.left, 12.109375);
  EXPECT_DOUBLE_EQ(place.top, 73.33984375);
  EXPECT_DOUBLE_EQ(place.width, 33.7890625);
  EXPECT_DOUBLE_EQ(place.height, 8.59375);
}

TEST(LabelGeometry, OnlyTheExactTemplateRaisesTheArea) {
  for (auto templateId :
       {std::optional<std::string_view>(), std::optional<std::string_view>("velkor-case-label-v2"),
        std::optional<std::string_view>("VELKOR-CASE-LABEL-V1"), std::optional<std::string_view>("")}) {
    // With the exact template name the same slot gives 1502, ten units higher. A missing, empty or
    // differently cased name gets the ordinary position.
    EXPECT_DOUBLE_EQ(render::inner_label_area({100, 1500, 1000, 200}, templateId).y, 1512);
  }
}

TEST(LabelGeometry, ScaleHasAFloorOfOneTenth) {
  // The scale is size / 800, so 600 gives 0.75; 40 would give 0.05 and is lifted to 0.1, as is
  // zero.
  for (auto [size, scale] : {std::pair{40.0, 0.1}, {600.0, 0.75}, {800.0, 1.0}, {1988.0, 2.485}, {0.0, 0.1}}) {
    EXPECT_DOUBLE_EQ(render::label_scale(size), scale) << size;
  }
}

TEST(TraitLabelText, ValueRules) {
  struct Case {
    const char* summary;
    std::string score, rank, total, state, state_attribute;
  };
  // A displayScore comes before the numeric score, which is rounded with halves going up: 87.5
  // gives 88 and -2.5 gives -2. The score just below one half must give 0, though adding 0.5 to it
  // in double arithmetic already reaches 1. A rank of 0 is a real value and is shown, and a null
  // rankTotal gives way to evaluatedItems.
  for (const Case& c : {
           Case{R"({"traitScore": {"displayScore": "A+", "score": 87.6, "rank": 3, "rankTotal": 10, "state": "Mint"}})",
                "A+", "3", "10", "Mint", "Mint"},
           Case{R"({"traitScore": {"score": 87.5}})", "88", "N/A", "N/A", "N/A", "N/A"},
           Case{R"({"traitScore": {"score": -2.5}})", "-2", "N/A", "N/A", "N/A", "N/A"},
           Case{R"({"traitScore": {"score": "87"}})", "N/A", "N/A", "N/A", "N/A", "N/A"},
           Case{R"({"traitScore": {"displayScore": null, "score": 0.49999999999999994}})", "0", "N/A", "N/A", "N/A",
                "N/A"},
           Case{R"({"traitScore": {"displayScore": ""}})", "N/A", "N/A", "N/A", "N/A", "N/A"},
           Case{R"({"grading": {"rankTotal": null, "evaluatedItems": 1200, "rank": 0}})", "N/A", "0", "1200", "N/A",
                "N/A"},
           Case{R"({"display": {"traitScore": {"rankTotal": 500, "state": ""}}})", "N/A", "N/A", "500", "N/A", ""},
           Case{R"({"traitScore": null, "grading": {"state": false}})", "N/A", "N/A", "N/A", "false", "false"},
           Case{R"({})", "N/A", "N/A", "N/A", "N/A", "N/A"},
           Case{R"({"traitScore": "high"})", "N/A", "N/A", "N/A", "N/A", "N/A"},
           Case{R"([1, 2])", "N/A", "N/A", "N/A", "N/A", "N/A"},
       }) {
    auto text = render::trait_label_text(model::read_content_summary(*js::parse(c.summary)));
    EXPECT_EQ(text.score, c.score) << c.summary;
    EXPECT_EQ(text.rank, c.rank) << c.summary;
    EXPECT_EQ(text.total, c.total) << c.summary;
    EXPECT_EQ(text.state, c.state) << c.summary;
    // Text and attribute differ for an empty state: the label shows "N/A" while the attribute
    // stays empty.
    EXPECT_EQ(text.state_attribute, c.state_attribute) << c.summary;
  }
}

TEST(TraitLabelText, IdentityRuleKeepsEmptyTexts) {
  auto text = render::trait_label_text(
      model::read_content_summary(*js::parse(R"({"display": {"collection": "", "item": null, "number": 42}})")));
  // Unlike an empty score or state, an empty collection is shown as it is; only null or missing
  // values become "N/A".
  EXPECT_EQ(text.collection, "");
  EXPECT_EQ(text.item, "N/A");
  EXPECT_EQ(text.number, "42");
  auto missing = render::trait_label_text(model::read_content_summary(*js::parse(R"({"display": null})")));
  EXPECT_EQ(missing.collection, "N/A");
  EXPECT_EQ(missing.item, "N/A");
  EXPECT_EQ(missing.number, "N/A");
}
