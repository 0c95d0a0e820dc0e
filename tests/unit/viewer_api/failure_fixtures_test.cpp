// The failure cases that fixtures declare, as the viewer meets them over HTTP.

#include <optional>
#include <string>
#include <vector>

#include "builders/builder_kit.h"
#include "fixture_loader.h"
#include "viewer_api_testing.h"

namespace velkor::viewer_api::testing {
namespace {

// Failure replies are checked over HTTP against a running server, while the CommittedFixtures
// tests load the same kind of folder themselves and look replies up in the FixtureSet. That second
// way shows a reply's delay without waiting for it. The last two tests follow outputs and ids from
// one resource to the next, so an output that resolves but lacks its offsets or a frame is found
// here.
class FailureFixturesTest : public SampleApiTest {
 protected:
  void SetUp() override { start(); }
};

struct Expected {
  std::string target;
  int status;
  // The body's `error`; none: the body is JSON without one; "<html>": the body is not JSON.
  std::optional<std::string> error;
};

TEST_F(FailureFixturesTest, ResolveFailuresAnswerWithTheirStatusAndBody) {
  // An input no fixture knows gets the same 404 as the declared "not-found", while a request
  // without the parameter is a 400. "html-200" and "ok-false" are failures behind a status of 200,
  // so a client cannot go by the status alone.
  const std::vector<Expected> cases = {
      {"/api/viewer-api/viewer/resolve?input=not-found", 404, "No inscription matches this input."},
      {"/api/viewer-api/viewer/resolve?input=html-404", 404, "<html>"},
      {"/api/viewer-api/viewer/resolve?input=html-200", 200, "<html>"},
      {"/api/viewer-api/viewer/resolve?input=server-error", 500, std::nullopt},
      {"/api/viewer-api/viewer/resolve?input=ok-false", 200, std::nullopt},
      {"/api/viewer-api/viewer/resolve?input=never-heard-of-it", 404, "No inscription matches this input."},
      {"/api/viewer-api/viewer/resolve", 400, "Missing input."},
      {"/api/viewer-api/content-info/" + info_gone_id, 404, "Inscription is not indexed yet."},
      {"/api/viewer-api/content-info/" + info_fails_id, 503, std::nullopt},
      {"/api/viewer-api/ord/output/" + output_gone, 404, "Output not found."},
      {"/api/viewer-api/content-offsets/" + offsets_fail, 500, "<html>"},
  };
  for (const auto& c : cases) {
    const auto result = get(c.target);
    ASSERT_TRUE(result) << c.target;
    EXPECT_EQ(result->status, c.status) << c.target;
    // A body that is not JSON gives a discarded value here and no exception, which lets one table
    // hold both kinds.
    const auto body = json_body(result);
    // An optional equals a text only if it holds that text, so cases without an error go to the
    // other branch.
    if (c.error == "<html>") {
      EXPECT_TRUE(body.is_discarded()) << c.target;
      EXPECT_TRUE(result->body.starts_with("<html>")) << c.target;
    } else {
      ASSERT_TRUE(body.is_object()) << c.target;
      // A missing "ok" counts as false, so the body may either say false or leave the member out.
      EXPECT_FALSE(body.value("ok", false)) << c.target;
      EXPECT_EQ(body.contains("error"), c.error.has_value()) << c.target;
      // Without an expected error both sides fall back to "". The line before is what tells a
      // missing error from an empty one.
      EXPECT_EQ(body.value("error", ""), c.error.value_or("")) << c.target;
    }
  }
}

TEST_F(FailureFixturesTest, FailingResourcesLeaveTheOtherResourcesOfTheirFixtureWorking) {
  // The same output answers 500 for its content offsets, and info_gone_id below answers 404 for
  // its info. Neither failure may spread to what else is served under that key.
  const auto offsets_output = get("/api/viewer-api/ord/output/" + offsets_fail);
  ASSERT_TRUE(offsets_output);
  EXPECT_EQ(offsets_output->status, 200);
  const auto frame = get("/api/inscription/" + info_gone_id + "?viewer=1&embed=1");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->status, 200);
  EXPECT_NE(frame->body.find("<svg"), std::string::npos);
}

TEST(CommittedFixtures, SlowInputIsHeldBackThreeSecondsAndThenResolves) {
  const auto fixtures = load_fixtures(default_fixtures_dir());
  ASSERT_TRUE(fixtures.ok()) << fixtures.error().message;
  const Reply* slow = fixtures.value().find(Resource::Resolve, "slow");
  ASSERT_NE(slow, nullptr);
  EXPECT_EQ(slow->delay, std::chrono::milliseconds(3000));
  EXPECT_EQ(slow->status, 200);
  EXPECT_TRUE(nlohmann::json::parse(slow->body)["ok"].get<bool>());
}

TEST(CommittedFixtures, GeneratedGridOutputsResolveWithEveryInscriptionFramed) {
  const auto fixtures = load_fixtures(default_fixtures_dir());
  ASSERT_TRUE(fixtures.ok()) << fixtures.error().message;
  // Each count names its own output: 5 stands for the transaction derived from "grid-5", at output
  // 0, and must resolve to 5 ids.
  for (const int count : {5, 20, 24, 400}) {
    const std::string output = sample_txid("grid-" + std::to_string(count)) + ":0";
    const Reply* resolved = fixtures.value().find(Resource::Resolve, output);
    ASSERT_NE(resolved, nullptr) << output;
    const auto ids = nlohmann::json::parse(resolved->body)["contentIds"];
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(count)) << output;
    for (const auto& id : ids) {
      EXPECT_NE(fixtures.value().find(Resource::Frame, id.get<std::string>()), nullptr) << id;
      EXPECT_NE(fixtures.value().find(Resource::ContentInfo, id.get<std::string>()), nullptr) << id;
    }
    const Reply* offsets = fixtures.value().find(Resource::ContentOffsets, output);
    ASSERT_NE(offsets, nullptr) << output;
    EXPECT_EQ(nlohmann::json::parse(offsets->body)["entries"].size(), static_cast<std::size_t>(count));
  }
}

// Holds for every fixture, including ones added later: an output that resolves with contents
// serves the same entries as its content offsets, and every one of them can be framed.
TEST(CommittedFixtures, ResolvedOutputsAgreeWithTheirOffsetsAndFrames) {
  const auto fixtures = load_fixtures(default_fixtures_dir());
  ASSERT_TRUE(fixtures.ok()) << fixtures.error().message;
  // Counts the outputs really compared. Without it the test would pass even if the filter below
  // skipped them all.
  int checked = 0;
  for (const auto& input : fixtures.value().keys(Resource::Resolve)) {
    // Exceptions are turned off because some resolve fixtures hold HTML, which gives a discarded
    // value and is skipped next.
    const auto result = nlohmann::json::parse(fixtures.value().find(Resource::Resolve, input)->body, nullptr, false);
    // The object check comes first, since value() throws on anything else. Missing contents
    // default to null, which counts as empty, so such an output is skipped too.
    if (!result.is_object() || result.value("kind", "") != "utxo" ||
        result.value("contents", nlohmann::json()).empty()) {
      continue;
    }
    const std::string output = result["utxo"];
    const Reply* offsets = fixtures.value().find(Resource::ContentOffsets, output);
    ASSERT_NE(offsets, nullptr) << input;
    // Arrays are compared element by element, so the order of the entries has to agree as well.
    EXPECT_EQ(nlohmann::json::parse(offsets->body)["entries"], result["contents"]) << input;
    EXPECT_NE(fixtures.value().find(Resource::Output, output), nullptr) << input;
    for (const auto& entry : result["contents"]) {
      EXPECT_NE(fixtures.value().find(Resource::Frame, entry["id"].get<std::string>()), nullptr) << entry;
    }
    ++checked;
  }
  EXPECT_GE(checked, 5);  // plain, first, trio and the two generated grids
}

}  // namespace
}  // namespace velkor::viewer_api::testing
