/*
 * Checks the lookup of assets by path and their decompression. The store finds an entry, and
 * decompress turns its stored bytes into plain ones, with the recorded plain size as a condition:
 * the stream must yield exactly that many bytes.
 */
#include "assets/asset_store.h"

#include <gtest/gtest.h>

#include <string>

#include "asset_fixture.h"
#include "assets/asset_decompression.h"

namespace velkor::assets {
namespace {

std::string text(const std::vector<unsigned char>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(AssetStore, FindsEntriesByPathWithoutTheLeadingSlash) {
  testing::AssetFixture fixture;
  fixture.add("/index.html", "doc").add("/assets/app.js", "js", "text/javascript");
  AssetStore store = fixture.store();

  ASSERT_NE(store.find("assets/app.js"), nullptr);
  EXPECT_EQ(store.find("assets/app.js")->content_type, "text/javascript");
  // Lookup is by exact key: no slash in front, no folders, and no default for an empty path.
  EXPECT_EQ(store.find("/assets/app.js"), nullptr);
  EXPECT_EQ(store.find("assets"), nullptr);
  EXPECT_EQ(store.find(""), nullptr);
}

TEST(AssetDecompression, ReturnsThePlainBytes) {
  std::string big(100000, 'x');
  // Changes every seventh byte, for example index 7 to "h", so that the data is neither one long
  // run nor incompressible.
  for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
  testing::AssetFixture fixture;
  fixture.add("/index.html", "<!doctype html><div id=\"root\"></div>").add("/big.txt", big).add("/empty.txt", "");
  AssetStore store = fixture.store();

  auto doc = decompress(*store.find("index.html"));
  ASSERT_TRUE(doc) << doc.error().message;
  EXPECT_EQ(text(doc.value()), "<!doctype html><div id=\"root\"></div>");
  auto large = decompress(*store.find("big.txt"));
  ASSERT_TRUE(large);
  EXPECT_EQ(text(large.value()), big);
  // An empty asset still has a Brotli stream of some bytes, unlike the entry without stored bytes
  // that fails below.
  auto empty = decompress(*store.find("empty.txt"));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty.value().empty());
}

TEST(AssetDecompression, FailsOnCorruptStreamsAndWrongSizes) {
  // The text has 12 bytes, the size recorded for the truncated stream, so only the missing end can
  // make that one fail.
  std::vector<unsigned char> stream = testing::brotli("hello, asset");
  std::vector<unsigned char> truncated(stream.begin(), stream.end() - 3);
  testing::AssetFixture fixture;
  fixture.add_raw("/garbage", {0xde, 0xad, 0xbe, 0xef, 0x00, 0x11}, 12)
      .add_raw("/truncated", truncated, 12)
      .add_raw("/longer-than-recorded", stream, 5)
      .add_raw("/shorter-than-recorded", stream, 40)
      .add_raw("/nothing-stored", {}, 0);
  AssetStore store = fixture.store();

  for (const AssetEntry& entry : store.entries()) {
    auto plain = decompress(entry);
    ASSERT_FALSE(plain) << entry.path << " decompressed";
    // The message must name the asset, since the error alone would not tell which one is damaged.
    EXPECT_NE(plain.error().message.find(std::string(entry.path)), std::string::npos);
  }
}

}  // namespace
}  // namespace velkor::assets
