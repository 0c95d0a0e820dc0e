// The committed demo collection: it loads, its content refers only to inscriptions that exist, and
// its structured outputs carry what the viewer reads to draw them.

#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "fixture_loader.h"
#include "server_options.h"
#include "viewer_api_testing.h"

namespace velkor::viewer_api::testing {
namespace {

const std::string album_txid = "9c62f80921c15696b2353893d773e05900265cef47e49c33dc8cc9d6a9dacc8e";
const std::string case_txid = "2649cfaf26a75c10016d84205e85d8d4809a0b00d3940fc5a027f3d8aca18979";

// The inscription ids a body refers to through "/content/<64 hex>i<n>".
std::set<std::string> content_references(std::string_view body) {
  constexpr std::string_view prefix = "/content/";
  std::set<std::string> ids;
  for (std::size_t at = body.find(prefix); at != std::string_view::npos; at = body.find(prefix, at + 1)) {
    const std::size_t start = at + prefix.size();
    std::size_t end = start;
    while (end < body.size() && end - start < 64 && std::isxdigit(static_cast<unsigned char>(body[end])) &&
           !std::isupper(static_cast<unsigned char>(body[end])))
      ++end;
    if (end - start != 64 || end >= body.size() || body[end] != 'i') continue;
    std::size_t digits = end + 1;
    while (digits < body.size() && std::isdigit(static_cast<unsigned char>(body[digits]))) ++digits;
    if (digits > end + 1) ids.emplace(body.substr(start, digits - start));
  }
  return ids;
}

nlohmann::json record(const FixtureSet& set, Resource resource, const std::string& key) {
  const Reply* reply = set.find(resource, key);
  return reply ? nlohmann::json::parse(reply->body, nullptr, false) : nlohmann::json();
}

TEST(DemoCollection, ContentRefersOnlyToInscriptionsThatExist) {
  const auto loaded = load_fixtures(default_fixtures_dir());
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  const FixtureSet& set = loaded.value();
  std::set<std::string> referenced;
  for (const std::string& id : set.keys(Resource::Raw)) {
    referenced.merge(content_references(set.find(Resource::Raw, id)->body));
  }
  // The libraries, the sound, the case art: at least the six that sketches and cases load.
  EXPECT_GE(referenced.size(), 6u);
  for (const std::string& id : referenced) {
    EXPECT_NE(set.find(Resource::Raw, id), nullptr) << id << " is referenced but has no content";
  }
}

TEST(DemoCollection, StructuredOutputsCarryWhatTheViewerReads) {
  const auto loaded = load_fixtures(default_fixtures_dir());
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  const FixtureSet& set = loaded.value();

  // The album: a runtime root with its cover as its own content, and eight pages that show themselves.
  const auto root = record(set, Resource::ContentSpec, album_txid + "i0");
  EXPECT_EQ(root["spec"]["runtime"]["component"], "Velkor Album");
  EXPECT_EQ(root["spec"]["assets"]["cover"], album_txid + "i0");
  EXPECT_EQ(record(set, Resource::ContentOffsets, album_txid + ":0")["entries"].size(), 9u);
  for (int page = 1; page <= 8; ++page) {
    const auto spec = record(set, Resource::ContentSpec, album_txid + "i" + std::to_string(page))["spec"];
    EXPECT_EQ(spec["groups"]["group"], page);
    EXPECT_EQ(spec["displayedContent"]["offset"], -1);
  }

  // The graded case: both faces at offset 0 with their side markers, the content at 330.
  const auto offsets = record(set, Resource::ContentOffsets, case_txid + ":0")["entries"];
  ASSERT_EQ(offsets.size(), 3u);
  EXPECT_EQ(offsets[1]["offset"], 0);
  EXPECT_EQ(offsets[2]["offset"], 330);
  EXPECT_NE(set.find(Resource::Raw, case_txid + "i0")->body.find(R"(<meta name="velkor:side" content="front">)"),
            std::string::npos);
  EXPECT_NE(set.find(Resource::Raw, case_txid + "i1")->body.find(R"(<meta name="velkor:side" content="back">)"),
            std::string::npos);
  EXPECT_EQ(record(set, Resource::ContentComposition, case_txid + "i0")["items"][0]["id"], case_txid + "i2");
  EXPECT_NE(set.find(Resource::Base, case_txid + "i1")->body.find("class=\"layer\""), std::string::npos);
  const auto meta = record(set, Resource::CollectionMeta, case_txid + "i2");
  EXPECT_EQ(meta["collection"]["name"], "Velkor Demo Collection");
  EXPECT_EQ(meta["traits"][0], nlohmann::json({{"type", "Medium"}, {"value", "WebP"}}));
}

TEST(DemoCollection, AFolderWithTheDemoButWithoutItsLibrariesIsRefused) {
  TempFixtures fixtures;
  fixtures.write("files/demo/README.md", "demo");
  const auto loaded = load_fixtures(fixtures.dir());
  ASSERT_FALSE(loaded.ok());
  EXPECT_NE(loaded.error().message.find("scripts/install-deps"), std::string::npos) << loaded.error().message;
}

}  // namespace
}  // namespace velkor::viewer_api::testing
