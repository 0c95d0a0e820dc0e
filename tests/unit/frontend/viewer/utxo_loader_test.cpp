#include "viewer/utxo_loader.h"

#include <gtest/gtest.h>

#include "api/resource_paths.h"
#include "structural_printers.h"
#include "testing/test_app.h"

using namespace velkor;
using model::Placement;
using model::SidePair;
using viewer::UtxoLoadResult;
using Urls = std::vector<std::string>;

namespace {

constexpr const char* utxo = "ab12:0";
constexpr const char* marked_back = R"(<html><meta name="velkor:side" content="back"></html>)";
constexpr const char* marked_front = R"(<html><meta name="velkor:side" content="front"></html>)";

std::string offsets_body(const std::vector<std::pair<std::string, double>>& entries) {
  js::Json list = js::Json::array();
  for (const auto& [id, offset] : entries) list.push_back({{"id", id}, {"offset", offset}});
  return js::Json{{"entries", list}}.dump();
}

std::string spec_body(const std::string& id, const js::Json& spec = js::Json::object()) {
  return js::Json{{"source", {{"specId", id}}}, {"spec", spec}}.dump();
}

class UtxoLoader : public testing::Test {
 protected:
  void start() {
    viewer::load_utxo(app.api, utxo, [this](UtxoLoadResult result) {
      ++finished;
      loaded = std::move(result);
    });
  }

  // The requested paths in order, without the base address and routing prefix.
  Urls paths() const {
    Urls out;
    for (const auto& url : app.transport.urls()) out.push_back(url.substr(url.find("/api/")));
    return out;
  }

  void answer(std::string_view part, int status, std::string body) {
    app.transport.respond(part, status, std::move(body));
  }

  // Output and offsets answered with `entries`.
  void list(const std::vector<std::pair<std::string, double>>& entries) {
    start();
    answer("/ord/output/", 200, "{}");
    answer("/content-offsets/", 200, offsets_body(entries));
  }

  // Every open spec request answered in turn with the inscription's own empty spec.
  void confirm_remaining_specs() {
    while (app.transport.open_count() > 0) {
      const auto& url = app.transport.requests()[app.transport.open_request("/content-spec/")].request.url;
      std::string id = url.substr(url.rfind('/') + 1);
      answer("/content-spec/", 200, spec_body(id));
    }
  }

  std::vector<std::string> retained_ids() const {
    std::vector<std::string> ids;
    for (const auto& placement : loaded->placements) ids.push_back(placement.id);
    return ids;
  }

  testkit::TestApp app;
  std::optional<UtxoLoadResult> loaded;
  int finished = 0;
};

TEST_F(UtxoLoader, RequestsInOrderWithSideReadsOfOneOffsetTogether) {
  list({{"a", 330}, {"b", 0}, {"c", 330}, {"d", 900}});
  // b stands alone at 0 and gets no side read; a and c share 330 and are read together.
  ASSERT_EQ(paths(), (Urls{"/api/viewer-api/ord/output/ab12%3A0", "/api/viewer-api/content-offsets/ab12%3A0",
                           "/api/inscription/a?raw=1", "/api/inscription/c?raw=1"}));
  for (const auto& pending : app.transport.requests()) {
    EXPECT_EQ(pending.request.cache, platform::CacheMode::NoStore) << pending.request.url;
  }
  for (std::size_t side_read : {2u, 3u}) {
    EXPECT_EQ(platform::header_value(app.transport.requests()[side_read].request.headers, "Range"), "bytes=0-131071");
  }
  answer("/inscription/c", 206, marked_back);
  EXPECT_EQ(app.transport.open_count(), 1u) << "waits for every side read of the offset";
  answer("/inscription/a", 206, "<html>no marker</html>");

  // Specs one at a time, in offset order, for the retained placements only.
  ASSERT_EQ(paths().size(), 5u);
  EXPECT_EQ(paths()[4], "/api/viewer-api/content-spec/b");
  answer("/content-spec/b", 200, spec_body("b"));
  EXPECT_EQ(paths()[5], "/api/viewer-api/content-spec/a");
  EXPECT_EQ(app.transport.open_count(), 1u);
  answer("/content-spec/a", 200, spec_body("a"));
  EXPECT_EQ(paths()[6], "/api/viewer-api/content-spec/d");
  EXPECT_EQ(finished, 0);
  answer("/content-spec/d", 200, spec_body("d"));

  ASSERT_EQ(finished, 1);
  EXPECT_EQ(loaded->message, std::nullopt);
  EXPECT_EQ(loaded->placements, (std::vector<model::Placement>{{"b", 1, 0}, {"a", 0, 330}, {"d", 3, 900}}));
  EXPECT_EQ(loaded->pairs, (std::vector<model::SidePair>{{"a", "c", 330}}));
  EXPECT_EQ(app.transport.requests().size(), 7u);
}

TEST_F(UtxoLoader, SharedOffsetsAreSettledOneAfterTheOther) {
  list({{"a", 10}, {"b", 10}, {"c", 20}, {"d", 20}});
  EXPECT_EQ(app.transport.open_count(), 2u);
  answer("/inscription/b", 200, marked_back);
  answer("/inscription/a", 404, "");
  EXPECT_EQ(paths().size(), 6u);
  EXPECT_NE(paths()[4].find("/inscription/c"), std::string::npos);
  answer("/inscription/d", 200, marked_front);
  app.transport.fail("/inscription/c", "network down");
  confirm_remaining_specs();
  EXPECT_EQ(retained_ids(), (Urls{"a", "c"}));
  EXPECT_EQ(loaded->pairs, (std::vector<model::SidePair>{{"a", "b", 10}}));
}

struct FailureCase {
  const char* name;
  int output_status;  // 0: the output request fails with `description`
  std::string output_body;
  int offsets_status;  // -1: never reached; 0: fails with `description`
  std::string offsets_body;
  std::string description;
  std::string message;
  std::size_t requests;
};

class UtxoLoaderFailure : public UtxoLoader, public testing::WithParamInterface<FailureCase> {};

TEST_P(UtxoLoaderFailure, EndsWithItsMessageAndNothingElse) {
  const auto& c = GetParam();
  start();
  if (c.output_status == 0) {
    app.transport.fail("/ord/output/", c.description);
  } else {
    answer("/ord/output/", c.output_status, c.output_body);
  }
  if (c.offsets_status == 0) app.transport.fail("/content-offsets/", c.description);
  if (c.offsets_status > 0) answer("/content-offsets/", c.offsets_status, c.offsets_body);
  ASSERT_EQ(finished, 1);
  EXPECT_EQ(loaded->message, c.message);
  EXPECT_TRUE(loaded->placements.empty());
  EXPECT_TRUE(loaded->groups.empty());
  EXPECT_EQ(app.transport.requests().size(), c.requests);
  EXPECT_EQ(app.transport.open_count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UtxoLoaderFailure,
    testing::Values(
        FailureCase{"Output404", 404, R"({"error":"missing"})", -1, "", "", "Could not load UTXO output.", 1},
        FailureCase{"Output500NotJson", 500, "<html>", -1, "", "", "Could not load UTXO output.", 1},
        FailureCase{"OutputRequestFails", 0, "", -1, "", "Failed to fetch", "Failed to fetch", 1},
        FailureCase{"OutputFailsWithoutText", 0, "", -1, "", "", "Could not load UTXO.", 1},
        FailureCase{"OutputNotJson", 200, "<html>", -1, "", "", "Response is not valid JSON", 1},
        FailureCase{"OutputTruncated", 200, R"({"value":12)", -1, "", "", "Response is not valid JSON", 1},
        FailureCase{"OutputEmpty", 200, "", -1, "", "", "Unexpected end of JSON input", 1},
        FailureCase{"Offsets500", 200, "{}", 500, R"({"entries":[{"id":"a","offset":0}]})", "",
                    "No inscriptions found in this UTXO.", 2},
        FailureCase{"OffsetsRequestFails", 200, "{}", 0, "", "Failed to fetch", "Failed to fetch", 2},
        FailureCase{"OffsetsNotJson", 200, "{}", 200, "entries", "", "Response is not valid JSON", 2},
        FailureCase{"OffsetsTruncated", 200, "{}", 200, R"({"entries":[{"id":"a","off)", "",
                    "Response is not valid JSON", 2},
        FailureCase{"EntriesMissing", 200, "{}", 200, R"({"items":[]})", "", "No inscriptions found in this UTXO.", 2},
        FailureCase{"EntriesNotAList", 200, "{}", 200, R"({"entries":{"id":"a","offset":0}})", "",
                    "No inscriptions found in this UTXO.", 2},
        FailureCase{"NoEntrySurvives", 200, "{}", 200,
                    R"({"entries":[3,"a",null,{"id":"","offset":1},{"id":null,"offset":2},{"offset":3},
                        {"id":"a"},{"id":"b","offset":null},{"id":"c","offset":"abc"},{"id":"d","offset":{}}]})",
                    "", "No inscriptions found in this UTXO.", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UtxoLoader, ReadsEntriesOfEveryShape) {
  start();
  answer("/ord/output/", 200, "[]");
  answer("/content-offsets/", 200,
         R"({"entries":[{"id":"z","offset":0},{"id":7,"offset":"25"},{"id":"y","offset":null},"w",
                        {"id":"x","offset":" 5 "},{"id":"v","offset":true},{"id":"u","offset":[]}]})");
  confirm_remaining_specs();
  ASSERT_EQ(finished, 1);
  EXPECT_EQ(loaded->placements, (std::vector<model::Placement>{{"z", 0, 0}, {"v", 5, 1}, {"x", 4, 5}, {"7", 1, 25}}));
}

TEST_F(UtxoLoader, DuplicatedEntriesOfOneIdShareAnOffsetWithoutAPair) {
  list({{"a", 5}, {"a", 5}, {"a", 9}});
  answer("/inscription/a", 200, marked_back);
  answer("/inscription/a", 200, marked_front);
  confirm_remaining_specs();
  EXPECT_EQ(retained_ids(), (Urls{"a", "a"}));
  EXPECT_EQ(loaded->pairs, (std::vector<model::SidePair>{{"a", "a", 5}}));
}

TEST_F(UtxoLoader, IdsOfTheOffsetsStayOneSegmentOfTheirResource) {
  const std::string hostile = "../../x?";
  list({{hostile, 5}, {"b", 5}});
  EXPECT_EQ(paths(), (Urls{"/api/viewer-api/ord/output/ab12%3A0", "/api/viewer-api/content-offsets/ab12%3A0",
                           "/api/inscription/..%2F..%2Fx%3F?raw=1", "/api/inscription/b?raw=1"}));
  answer("/inscription/..%2F", 206, marked_front);
  answer("/inscription/b", 206, marked_back);
  EXPECT_EQ(paths().back(), "/api/viewer-api/content-spec/..%2F..%2Fx%3F");
  answer("/content-spec/", 200, spec_body(hostile));
  ASSERT_EQ(finished, 1);
  EXPECT_EQ(loaded->pairs, (std::vector<model::SidePair>{{hostile, "b", 5}}));
}

TEST_F(UtxoLoader, UnconfirmedOrMissingSpecsLeaveMembersWithoutSpec) {
  list({{"a", 0}, {"b", 100}, {"c", 200}, {"d", 300}, {"e", 400}});
  js::Json slotted{{"slots", {{{"x", 0}}}}};
  answer("/content-spec/a", 200, js::Json{{"source", {{"specId", "other"}}}, {"spec", slotted}}.dump());
  answer("/content-spec/b", 500, spec_body("b", slotted));
  app.transport.fail("/content-spec/c", "offline");
  answer("/content-spec/d", 200, R"({"source":{"specId":"d"},"spec":)");
  answer("/content-spec/e", 200, js::Json{{"source", {{"specId", "e"}}}, {"spec", nullptr}, {"slots", {1}}}.dump());
  ASSERT_EQ(finished, 1);
  // Only e confirms its spec; without `spec` the whole wrapper is its record.
  EXPECT_EQ(loaded->rootId, "e");
  ASSERT_TRUE(loaded->rootSpec);
  EXPECT_EQ(js::at_path(*loaded->rootSpec, "source.specId")->get<std::string>(), "e");
  EXPECT_EQ(loaded->placements.size(), 5u);
}

TEST_F(UtxoLoader, ASpecNestedDeeperThanAnyRecordIsNoSpec) {
  list({{"a", 0}});
  const std::string deep_slots = "[" + std::string(70, '[') + std::string(70, ']') + "]";
  answer("/content-spec/a", 200, R"({"source":{"specId":"a"},"spec":{"slots":)" + deep_slots + "}}");
  ASSERT_EQ(finished, 1);
  EXPECT_EQ(loaded->rootId, std::nullopt);
  EXPECT_EQ(retained_ids(), (Urls{"a"}));
}

struct RootCase {
  const char* name;
  std::vector<js::Json> specs;  // at offsets 0, 600, 1200; null: not confirmed
  std::optional<std::string> root;
};

class UtxoLoaderRoot : public UtxoLoader, public testing::WithParamInterface<RootCase> {};

TEST_P(UtxoLoaderRoot, IsTheFirstThatQualifies) {
  const std::vector<std::string> ids{"p0", "p600", "p1200"};
  list({{ids[0], 0}, {ids[1], 600}, {ids[2], 1200}});
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const js::Json& spec = GetParam().specs[i];
    answer("/content-spec/" + ids[i], 200, spec.is_null() ? R"({"source":{}})" : spec_body(ids[i], spec));
  }
  ASSERT_EQ(finished, 1);
  EXPECT_EQ(loaded->rootId, GetParam().root);
  if (GetParam().root) {
    std::size_t at = static_cast<std::size_t>(std::find(ids.begin(), ids.end(), *GetParam().root) - ids.begin());
    EXPECT_EQ(loaded->rootSpec, GetParam().specs[at]);
  } else {
    EXPECT_EQ(loaded->rootSpec, std::nullopt);
  }
}

const js::Json slots = {{"slots", {{{"x", 1}}}}};
const js::Json suitcase = {{"runtime", {{"component", "VelkorSuitcase"}}}};
const js::Json album = {{"kind", "Photo-Album"}};
const js::Json nothing = js::Json::object();

INSTANTIATE_TEST_SUITE_P(
    Cases, UtxoLoaderRoot,
    testing::Values(RootCase{"SlotsBeforeRuntime", {slots, suitcase, nothing}, "p0"},
                    RootCase{"RuntimeBeforeSlots", {suitcase, slots, nothing}, "p0"},
                    RootCase{"KindNamesAnAlbum", {nothing, album, slots}, "p600"},
                    RootCase{"UnconfirmedRuntimeSkipped", {nullptr, nothing, suitcase}, "p1200"},
                    RootCase{"NestedSpecSlots", {{{"spec", {{"slots", {1}}}}}, nothing, nothing}, "p0"},
                    RootCase{"LayoutSlots", {{{"layout", {{"slots", {1}}}}}, nothing, nothing}, "p0"},
                    RootCase{"SlotsNotAListHidesLaterLists",
                             {{{"slots", "many"}, {"layout", {{"slots", {1}}}}}, nothing, nothing},
                             std::nullopt},
                    RootCase{"EmptySlots", {{{"slots", js::Json::array()}}, nothing, nothing}, std::nullopt},
                    RootCase{"EmptyRuntimeComponentEndsTheSearch",
                             {{{"runtime", {{"component", ""}}}, {"kind", "suitcase"}}, nothing, nothing},
                             std::nullopt},
                    RootCase{"WrongTypesEverywhere",
                             {{{"slots", 4}, {"runtime", "suitcase"}, {"groups", 1}, {"structure", "x"}},
                              js::Json::array(),
                              {{"render", {{"component", 12}}}, {"compose", {{"role", 3}}}}},
                             std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UtxoLoader, ComposesConfirmedAndUnconfirmedMembersTogether) {
  list({{"p", 0}, {"gap", 100}, {"x", 200}, {"c", 300}});
  answer("/content-spec/p", 200,
         spec_body("p", {{"groups", {{"level", "a"}, {"group", "1"}, {"side", "+"}, {"childrenLevel", "b"}}}}));
  answer("/content-spec/gap", 404, "");
  answer("/content-spec/x", 200, spec_body("x"));
  answer("/content-spec/c", 200,
         spec_body("c", {{"groups", {{"level", "B"}, {"group", 4}, {"side", "+"}}},
                         {"displayedContent", {{"direction", "-"}, {"offset", 1}}}}));
  ASSERT_EQ(finished, 1);
  ASSERT_EQ(loaded->groups.size(), 1u);
  EXPECT_EQ(loaded->groups[0].ids, (Urls{"p", "gap", "c"}));
  EXPECT_EQ(loaded->rootId, std::nullopt);
}

TEST_F(UtxoLoader, DuplicateGroupsEndTheLoadWithTheirMessage) {
  list({{"p", 0}, {"c1", 100}, {"c2", 200}});
  js::Json child = {{"groups", {{"level", "B"}, {"group", 2}, {"side", "+"}}},
                    {"displayedContent", {{"direction", "-"}, {"offset", 0}}}};
  answer("/content-spec/p", 200,
         spec_body("p", {{"groups", {{"level", "A"}, {"side", "+"}, {"childrenLevel", "B"}}}, {"slots", {1}}}));
  answer("/content-spec/c1", 200, spec_body("c1", child));
  answer("/content-spec/c2", 200, spec_body("c2", child));
  ASSERT_EQ(finished, 1);
  EXPECT_EQ(loaded->message, "Duplicate structural group B2");
  EXPECT_TRUE(loaded->placements.empty());
  EXPECT_EQ(loaded->rootId, std::nullopt);
}

struct PairCase {
  const char* name;
  std::vector<std::string> heads;  // one per item at the shared offset
  std::string retained;
  std::optional<model::SidePair> pair;
};

class SharedOffset : public UtxoLoader, public testing::WithParamInterface<PairCase> {};

TEST_P(SharedOffset, KeepsOneItem) {
  const auto& heads = GetParam().heads;
  std::vector<std::pair<std::string, double>> entries;
  for (std::size_t i = 0; i < heads.size(); ++i) entries.push_back({"i" + std::to_string(i), 42});
  list(entries);
  // Answered last to first: the outcome does not depend on the order of answers.
  for (std::size_t i = heads.size(); i-- > 0;) answer("/inscription/i" + std::to_string(i) + "?", 206, heads[i]);
  confirm_remaining_specs();
  ASSERT_EQ(finished, 1);
  EXPECT_EQ(retained_ids(), (Urls{GetParam().retained}));
  EXPECT_EQ(loaded->pairs,
            GetParam().pair ? std::vector<model::SidePair>{*GetParam().pair} : std::vector<model::SidePair>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SharedOffset,
    testing::Values(
        PairCase{"UnmarkedThenBack", {"", marked_back}, "i0", model::SidePair{"i0", "i1", 42}},
        PairCase{"BackThenUnmarked", {marked_back, ""}, "i1", model::SidePair{"i1", "i0", 42}},
        PairCase{"UnmarkedThenFront", {"", marked_front}, "i0", std::nullopt},
        PairCase{"FrontBackUnmarked", {marked_front, marked_back, ""}, "i0", model::SidePair{"i0", "i1", 42}},
        PairCase{"UnmarkedBackFront", {"", marked_back, marked_front}, "i2", model::SidePair{"i2", "i1", 42}},
        PairCase{"BackAndTwoUnmarked", {"", marked_back, ""}, "i0", std::nullopt},
        PairCase{"TwoBacks", {marked_back, marked_back}, "i0", std::nullopt},
        PairCase{"TwoFrontsOneBack", {marked_front, marked_front, marked_back}, "i0", std::nullopt},
        PairCase{"NeitherMarked", {"", ""}, "i0", std::nullopt},
        PairCase{"CapitalsAndMixedQuotes",
                 {"", R"(<META NAME='VELKOR:SIDE' CONTENT="  BACK ">)"},
                 "i0",
                 model::SidePair{"i0", "i1", 42}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
