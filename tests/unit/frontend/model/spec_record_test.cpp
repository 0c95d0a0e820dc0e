#include "model/spec_record.h"

#include <gtest/gtest.h>

using namespace velkor;

namespace {

model::SpecRecord read(const char* spec) { return model::read_spec_record(*js::parse(spec)); }

}  // namespace

TEST(SpecRecord, SlotListFallsThroughAbsentAndNullOnly) {
  struct Case {
    const char* spec;
    std::vector<std::optional<double>> keys;
  };
  for (const Case& c : {
           Case{R"({"slots": [{"slot": 1}], "spec": {"slots": [{"slot": 2}]}})", {1}},
           Case{R"({"slots": null, "spec": {"slots": [{"slot": 2}, {}]}})", {2, std::nullopt}},
           Case{R"({"spec": null, "layout": {"slots": [{"index": 3}]}})", {3}},
           Case{R"({"slots": [], "layout": {"slots": [{"slot": 3}]}})", {}},  // present, so the chain ends
           Case{R"({"slots": {"0": {"slot": 1}}, "layout": {"slots": [{"slot": 3}]}})", {}},
           Case{R"({"slots": "1,2"})", {}},
           Case{R"({"slots": [null, 4, "x"]})", {std::nullopt, std::nullopt, std::nullopt}},
           Case{R"([{"slot": 1}])", {}},
       }) {
    std::vector<std::optional<double>> keys;
    for (const auto& slot : read(c.spec).slots) keys.push_back(slot.key);
    EXPECT_EQ(keys, c.keys) << c.spec;
  }
}

TEST(SpecRecord, LayoutNameIsTheFirstPresentLowerCasedUntrimmed) {
  struct Case {
    const char* spec;
    std::string name;
    bool is_case;
  };
  for (const Case& c : {
           Case{R"({"layoutName": "CASE", "spec": {"layoutName": "grid"}})", "case", true},
           Case{R"({"layoutName": null, "spec": {"layoutName": "Case"}})", "case", true},
           Case{R"({"spec": null, "layout": {"name": "Grid"}})", "grid", false},
           Case{R"({"layoutName": "", "layout": {"name": "case"}})", "", false},
           Case{R"({"layoutName": " case "})", " case ", false},
           Case{R"({"layoutName": 12})", "12", false},
           Case{R"({})", "", false},
       }) {
    const auto record = read(c.spec);
    EXPECT_EQ(record.layoutName, c.name) << c.spec;
    EXPECT_EQ(model::is_case_layout(record), c.is_case) << c.spec;
  }
}

TEST(SpecRecord, LabelTemplateIdAsText) {
  EXPECT_EQ(read(R"({"label": {"template": {"id": "velkor-case-label-v1"}}})").labelTemplateId, "velkor-case-label-v1");
  EXPECT_EQ(read(R"({"label": {"template": {"id": 2}}})").labelTemplateId, "2");
  EXPECT_FALSE(read(R"({"label": {"template": {"id": null}}})").labelTemplateId);
  EXPECT_FALSE(read(R"({"label": {"template": "velkor-case-label-v1"}})").labelTemplateId);
}

TEST(SpecRecord, LabelAreaNeedsFourFiniteNumbers) {
  auto area =
      model::read_spec_record(*js::parse(R"({"label": {"area": {"x": "10", "y": 20, "w": 30, "h": null}}})")).labelArea;
  ASSERT_TRUE(area);
  EXPECT_EQ(area->x, 10);
  EXPECT_EQ(area->h, 0);
  for (const char* spec :
       {R"({"label": {"area": {"x": 1, "y": 2, "w": 3}}})",
        R"({"label": {"area": {"x": "a", "y": 2, "w": 3, "h": 4}}})", R"({"label": {"area": [1, 2, 3, 4]}})",
        R"({"label": {}})", R"({"spec": {"label": {"area": {"x": 1, "y": 2, "w": 3, "h": 4}}}})"}) {
    EXPECT_FALSE(model::read_spec_record(*js::parse(spec)).labelArea) << spec;
  }
}

TEST(SpecRecord, AssetsThatAreNoTextAreEmpty) {
  EXPECT_EQ(read(R"({"assets": {"storage": "/s.png", "cover": 7, "lidOpen": null, "lidClosed": [], "x": "y"}})").assets,
            (model::RuntimeAssets{.storage = "/s.png"}));
  EXPECT_EQ(read(R"({"assets": "storage"})").assets, model::RuntimeAssets{});
}

TEST(SpecRecord, RuntimeComponentFallsThroughAbsentAndNullOnly) {
  struct Case {
    const char* spec;
    std::string component;
    model::RuntimeKind kind;
    bool root;
  };
  for (const Case& c : {
           Case{R"({"runtime": {"component": "VelkorSuitcase"}, "kind": "album"})", "velkorsuitcase",
                model::RuntimeKind::Suitcase, true},
           Case{R"({"runtime": {"component": null}, "render": {"component": "Album"}})", "album",
                model::RuntimeKind::Album, true},
           Case{R"({"runtime": {"component": ""}, "kind": "suitcase"})", "", model::RuntimeKind::None, false},
           Case{R"({"render": {"runtime": {"component": "suitcase"}}})", "", model::RuntimeKind::None, false},
           Case{R"({"runtime": null, "kind": "suitcase-album"})", "suitcase-album", model::RuntimeKind::Suitcase, true},
           Case{R"({"kind": 7, "slots": [{}]})", "7", model::RuntimeKind::None, true},
           Case{R"({"kind": "grid", "slots": []})", "grid", model::RuntimeKind::None, false},
       }) {
    const auto record = read(c.spec);
    EXPECT_EQ(record.runtimeComponent, c.component) << c.spec;
    EXPECT_EQ(model::runtime_kind(record), c.kind) << c.spec;
    EXPECT_EQ(model::qualifies_as_root(record), c.root) << c.spec;
  }
}

TEST(SpecRecord, ShelfTitleOnlyFromATextSerial) {
  EXPECT_EQ(read(R"({"serial": "S-01"})").shelfTitle, "S-01");
  EXPECT_EQ(read(R"({"serial": ""})").shelfTitle, "");
  for (const char* spec : {R"({"serial": 42})", R"({"serial": null})", R"({"spec": {"serial": "S"}})"}) {
    EXPECT_FALSE(read(spec).shelfTitle) << spec;
  }
}
