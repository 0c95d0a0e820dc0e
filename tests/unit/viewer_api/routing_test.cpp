// Every resource under its path forms, fed by one fixture that gives each resource its own body.

#include <string>
#include <vector>

#include "viewer_api_testing.h"

namespace velkor::viewer_api::testing {
namespace {

// One temporary fixture gives each resource a body that names it, so an answer shows which
// resource was reached and not merely that something was. The first group of tests asks for these
// resources under both path prefixes, under the prefix that must not work, and with the queries
// that pick a document. The second group starts the server on its default fixtures and checks the
// decoding of identifiers and the types of layout images.
const std::string resource_txid = "ab12cd34ef56ab12cd34ef56ab12cd34ef56ab12cd34ef56ab12cd34ef56ab12";
const std::string resource_id = resource_txid + "i7";

class RoutingTest : public SampleApiTest {
 protected:
  void SetUp() override {
    // The "which" markers are what the routing tests compare. The frame, raw and base entries
    // differ in text for the same reason.
    fixtures_.write("inscriptions/" + resource_id + ".json", R"({
      "info": {"which": "info"}, "spec": {"which": "spec"}, "composition": {"which": "composition"},
      "summary": {"which": "summary"}, "collectionMeta": {"which": "collectionMeta"},
      "frame": "<p>frame</p>", "raw": {"text": "raw body", "contentType": "text/plain"},
      "base": {"file": "files/base.html"}})");
    fixtures_.write("files/base.html", "<div class=\"case-footer\">base</div>");
    // The file name joins transaction id and output index with an underscore, where requests use a
    // colon: output 3 is asked for as "%3A3" and stored as "_3.json".
    fixtures_.write("outputs/" + resource_txid + "_3.json",
                    R"({"output": {"which": "output"}, "offsets": {"which": "offsets"}})");
    fixtures_.write("resolve/inputs.json", R"({"in put/\u00fc": {"body": {"which": "resolve"}}})");
    start({.fixtures = fixtures_.dir()});
  }

  TempFixtures fixtures_;
};

TEST_F(RoutingTest, RoutedResourcesAnswerTheSameUnderBothPathForms) {
  struct Case {
    std::string rest;  // the path after "/api/"
    std::string which;
  };
  const std::vector<Case> cases = {
      {"viewer/resolve?input=in%20put%2F%C3%BC", "resolve"},
      {"content-info/" + resource_id, "info"},
      {"content-spec/" + resource_id, "spec"},
      {"content-summary/" + resource_id, "summary"},
      {"content-composition/" + resource_id, "composition"},
      {"content-offsets/" + resource_txid + "%3A3", "offsets"},
      {"ord/output/" + resource_txid + "%3A3", "output"},
  };
  for (const auto& c : cases) {
    // The remainder of the path is the same for both prefixes, so the seven rows make fourteen
    // requests.
    for (const std::string prefix : {"/api/", "/api/viewer-api/"}) {
      const auto result = get(prefix + c.rest);
      ASSERT_TRUE(result) << prefix << c.rest;
      EXPECT_EQ(result->status, 200) << prefix << c.rest;
      EXPECT_EQ(result->get_header_value("Content-Type"), "application/json") << prefix << c.rest;
      // Compares the full body, so an answer from a neighbouring resource fails even with status
      // 200.
      EXPECT_EQ(json_body(result), nlohmann::json({{"which", c.which}})) << prefix << c.rest;
    }
  }
}

TEST_F(RoutingTest, UnroutedResourcesAnswerOnlyUnderThePlainPath) {
  // Checked first, so that the 404 for the same id under the longer prefix is down to the path and
  // not to a missing fixture.
  EXPECT_EQ(json_body(get("/api/collection-meta/" + resource_id)), nlohmann::json({{"which", "collectionMeta"}}));
  for (const std::string& target : std::vector<std::string>{
           "/api/viewer-api/collection-meta/" + resource_id, "/api/viewer-api/inscription/" + resource_id + "?raw=1",
           "/api/viewer-api/products/container-layouts/display_grid_4_default.png"}) {
    const auto result = get(target);
    ASSERT_TRUE(result) << target;
    EXPECT_EQ(result->status, 404) << target;
  }
}

TEST_F(RoutingTest, InscriptionQueryChoosesFrameRawOrBaseDocument) {
  struct Case {
    std::string query;
    std::string body;
    std::string type;
  };
  // The last row sets both flags, and the fixture holds both documents: "base=1" must win over the
  // raw text.
  const std::vector<Case> cases = {
      {"?viewer=1&embed=1", "<p>frame</p>", "text/html; charset=utf-8"},
      {"?raw=1", "raw body", "text/plain"},
      {"?raw=1&base=1", "<div class=\"case-footer\">base</div>", "text/html"},
  };
  for (const auto& c : cases) {
    const auto result = get("/api/inscription/" + resource_id + c.query);
    ASSERT_TRUE(result) << c.query;
    EXPECT_EQ(result->status, 200) << c.query;
    EXPECT_EQ(result->body, c.body) << c.query;
    // A prefix match lets the server add parameters to the type. The first row still demands its
    // charset, because that is part of the expected text.
    EXPECT_TRUE(result->get_header_value("Content-Type").starts_with(c.type)) << c.query;
  }
}

TEST_F(RoutingTest, UnknownIdsAndPathsAnswer404WithAJsonError) {
  // Covers an id without a fixture, a frame for such an id, an input that does not resolve, and a
  // path that names no resource.
  for (const std::string& target : std::vector<std::string>{
           "/api/content-info/" + resource_txid + "i99", "/api/inscription/" + resource_txid + "i99?viewer=1",
           "/api/viewer/resolve?input=nothing", "/api/no-such-resource"}) {
    const auto result = get(target);
    ASSERT_TRUE(result) << target;
    EXPECT_EQ(result->status, 404) << target;
    const auto body = json_body(result);
    ASSERT_TRUE(body.is_object()) << target;
    EXPECT_TRUE(body.value("error", "").size() > 0) << target;
  }
}

class CommittedFixturesTest : public SampleApiTest {
 protected:
  void SetUp() override { start(); }
};

TEST_F(CommittedFixturesTest, PercentEncodedIdentifiersAreDecoded) {
  struct Case {
    std::string target;
    std::string pointer;
    std::string expected;
  };
  // Decoding must happen exactly once: "%2541%20%C3%BC" means "%41 ü", and a second pass would
  // turn it into "A ü". Escapes count in either letter case, and "%690" is an encoded "i" followed
  // by "0".
  const std::vector<Case> cases = {
      {"/api/viewer-api/viewer/resolve?input=%2541%20%C3%BC", "/id", plain_id},
      {"/api/viewer-api/content-offsets/" + plain_txid + "%3A0", "/utxo", plain_output},
      {"/api/viewer-api/content-offsets/" + plain_txid + "%3a0", "/utxo", plain_output},
      {"/api/viewer/resolve?input=" + plain_txid + "%3A0%3A0", "/id", plain_id},
      {"/api/viewer-api/content-spec/" + plain_txid + "%690", "/source/specId", plain_id},
  };
  for (const auto& c : cases) {
    const auto result = get(c.target);
    ASSERT_TRUE(result) << c.target;
    EXPECT_EQ(result->status, 200) << c.target;
    // A missing member gives the empty default, so it shows up as a mismatch naming the target.
    EXPECT_EQ(json_body(result).value(nlohmann::json::json_pointer(c.pointer), ""), c.expected) << c.target;
  }
}

TEST_F(CommittedFixturesTest, LayoutImagesAreServedWithTheirImageTypes) {
  for (const auto& [name, type] :
       {std::pair{"display_grid_4_default.png", "image/png"}, std::pair{"display_grid_9_default.webp", "image/webp"},
        std::pair{"display_grid_16_default.webp", "image/webp"}}) {
    const auto result = get(std::string("/products/container-layouts/") + name);
    ASSERT_TRUE(result) << name;
    EXPECT_EQ(result->status, 200) << name;
    EXPECT_EQ(result->get_header_value("Content-Type"), type) << name;
    // A floor on the size, so that an empty or very short body does not pass as an image.
    EXPECT_GT(result->body.size(), 1000u) << name;
  }
}

}  // namespace
}  // namespace velkor::viewer_api::testing
