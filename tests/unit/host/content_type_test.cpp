#include "assets/content_type.h"

#include <gtest/gtest.h>

namespace velkor::assets {
namespace {

TEST(ContentType, FollowsTheExtension) {
  struct Case {
    const char* file;
    const char* type;
  };
  const Case cases[] = {
      {"/index.html", "text/html"},
      {"/assets/index-363AXvL6.js", "text/javascript"},
      {"/assets/app.mjs", "text/javascript"},
      {"/assets/index-DmfxN7rd.css", "text/css"},
      {"/assets/viewer.wasm", "application/wasm"},
      {"/brand/minihero.webp", "image/webp"},
      {"/favicon.svg", "image/svg+xml"},
      {"/ICONS.SVG", "image/svg+xml"},
      {"/data.json", "application/json"},
      {"/README", "application/octet-stream"},
      {"/.hidden", "application/octet-stream"},
      {"/archive.tar.gz", "application/octet-stream"},
      {"/dir.js/file", "application/octet-stream"},
  };
  for (const Case& c : cases) EXPECT_EQ(content_type_for(c.file), c.type) << "for " << c.file;
}

TEST(ContentType, TellsTextFromBinary) {
  EXPECT_TRUE(is_text_content("text/html"));
  EXPECT_TRUE(is_text_content("text/javascript"));
  EXPECT_TRUE(is_text_content("image/svg+xml"));
  EXPECT_TRUE(is_text_content("application/json"));
  EXPECT_FALSE(is_text_content("image/webp"));
  EXPECT_FALSE(is_text_content("application/wasm"));
}

}  // namespace
}  // namespace velkor::assets
