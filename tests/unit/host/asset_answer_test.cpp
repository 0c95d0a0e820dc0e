// Requests as a web view sends them, whole addresses with queries and fragments, answered from the store.
#include "portable/asset_answer.h"

#include <gtest/gtest.h>

#include <string>

#include "asset_fixture.h"

namespace velkor {
namespace {

const Origin app{"velkor", "app"};

// A small site for the tests below. The entry "/broken.bin" is recorded as 12 plain bytes, but its
// four stored bytes do not decompress, so looking it up works and serving it fails.
testing::AssetFixture site() {
  testing::AssetFixture fixture;
  fixture.add("/index.html", "document")
      .add("/assets/app.js", "script", "text/javascript")
      .add("/assets/app.wasm", "module", "application/wasm")
      .add_raw("/broken.bin", {0xde, 0xad, 0xbe, 0xef}, 12);
  return fixture;
}

// Bodies are bytes; as a string they can be compared with the expected literals.
std::string text_of(const AssetAnswer& answer) { return {answer.body.begin(), answer.body.end()}; }

// The scheme and host match in either case, while query and fragment play no part in the lookup.
// The root and paths that name no asset both give the document, so the last case is served and not
// refused.
TEST(AssetAnswer, ServesTheAssetThePathNamesWithItsHeaders) {
  struct Case {
    const char* uri;
    const char* body;
    const char* type;
  };
  // The store's entries are built over texts and streams that the fixture owns, so the fixture is
  // kept in a local for as long as the store is used.
  testing::AssetFixture fixture = site();
  assets::AssetStore store = fixture.store();
  for (const Case& c : {
           Case{"velkor://app/", "document", "text/html"},
           Case{"velkor://app", "document", "text/html"},
           Case{"VELKOR://APP/assets/app.js", "script", "text/javascript"},
           Case{"velkor://app/assets/app.wasm?v=2", "module", "application/wasm"},
           Case{"velkor://app/assets/app.js#top", "script", "text/javascript"},
           Case{"velkor://app?/assets/app.js", "document", "text/html"},  // a query is no path
           Case{"velkor://app/missing/page?x=1", "document", "text/html"},
       }) {
    auto answer = answer_asset_request(store, app, c.uri);
    ASSERT_TRUE(answer.ok()) << c.uri;
    const AssetAnswer& served = answer.value();
    EXPECT_EQ(text_of(served), c.body) << c.uri;
    // Exactly three headers in a fixed order, for fallback answers too; the checks below index
    // them and need this count.
    ASSERT_EQ(served.headers.size(), 3u) << c.uri;
    EXPECT_EQ(served.headers[0], (std::pair<std::string_view, std::string>{"Content-Type", c.type})) << c.uri;
    EXPECT_EQ(served.headers[1].first, "Content-Security-Policy") << c.uri;
    EXPECT_EQ(served.headers[2].first, "X-Content-Type-Options") << c.uri;
  }
}

TEST(AssetAnswer, RefusesOtherOriginsAndCorruptAssets) {
  struct Case {
    const char* uri;
    AssetRefusal refusal;
  };
  testing::AssetFixture fixture = site();
  assets::AssetStore store = fixture.store();
  // The whole authority must match: "app.evil" merely begins with the right name, and "user@app"
  // adds user information. "velkor:app" has no "//" and so no authority. The last case finds its
  // entry but cannot decompress it, which is a refusal of its own and not a missing asset.
  for (const Case& c : {
           Case{"velkor://other/index.html", AssetRefusal::NotFound},
           Case{"velkor://app.evil/index.html", AssetRefusal::NotFound},
           Case{"https://app/index.html", AssetRefusal::NotFound},
           Case{"velkor://user@app/index.html", AssetRefusal::NotFound},
           Case{"velkor:app/index.html", AssetRefusal::NotFound},
           Case{"velkor://app/broken.bin", AssetRefusal::Corrupt},
       }) {
    auto answer = answer_asset_request(store, app, c.uri);
    // A corrupt asset must not fall back to the document, which would hide the damage behind a
    // successful answer.
    ASSERT_FALSE(answer.ok()) << c.uri;
    EXPECT_EQ(answer.error().refusal, c.refusal) << c.uri;
  }
}

// The fallback depends on "/index.html" being in the store. Without it, assets that are named
// exactly are still served.
TEST(AssetAnswer, AStoreWithoutTheDocumentHasNothingForUnknownPaths) {
  testing::AssetFixture fixture;
  fixture.add("/assets/app.js", "script", "text/javascript");
  assets::AssetStore store = fixture.store();
  EXPECT_TRUE(answer_asset_request(store, app, "velkor://app/assets/app.js").ok());
  auto missing = answer_asset_request(store, app, "velkor://app/");
  ASSERT_FALSE(missing.ok());
  // Even the root has no special handling beyond the document, so it fails like any unknown path.
  EXPECT_EQ(missing.error(), (AssetFailure{AssetRefusal::NotFound, "no such asset"}));
}

}  // namespace
}  // namespace velkor
