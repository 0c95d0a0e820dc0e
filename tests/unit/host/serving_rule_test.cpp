#include "assets/serving_rule.h"

#include <gtest/gtest.h>

#include "asset_fixture.h"

namespace velkor::assets {
namespace {

struct ServingCase {
  const char* request;
  const char* served;
};

class ServingRule : public ::testing::TestWithParam<ServingCase> {
 protected:
  static testing::AssetFixture site() {
    testing::AssetFixture fixture;
    fixture.add("/index.html", "document")
        .add("/about.html", "about")
        .add("/docs/index.html", "docs")
        .add("/assets/app.js", "script", "text/javascript")
        .add("/my file.txt", "spaced")
        .add("/100%.txt", "percent")
        .add("/über.txt", "umlaut");
    return fixture;
  }
};

TEST_P(ServingRule, ServesTheFirstAssetTheFallbacksFind) {
  testing::AssetFixture fixture = site();
  AssetStore store = fixture.store();
  const AssetEntry* entry = resolve_request_path(store, GetParam().request);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->path, GetParam().served);
}

INSTANTIATE_TEST_SUITE_P(Requests, ServingRule,
                         ::testing::Values(
                             // The document itself and the root.
                             ServingCase{"/", "/index.html"}, ServingCase{"", "/index.html"},
                             ServingCase{"/index.html", "/index.html"},
                             // Exact paths, with one trailing slash removed.
                             ServingCase{"/assets/app.js", "/assets/app.js"},
                             ServingCase{"/about.html/", "/about.html"},
                             // ".html", then "/index.html".
                             ServingCase{"/about", "/about.html"}, ServingCase{"/about/", "/about.html"},
                             ServingCase{"/docs", "/docs/index.html"}, ServingCase{"/docs/", "/docs/index.html"},
                             // Percent escapes are decoded after the trailing slash is removed, before the lookup.
                             ServingCase{"/my%20file.txt", "/my file.txt"}, ServingCase{"/%61bout", "/about.html"},
                             ServingCase{"/assets%2Fapp.js", "/assets/app.js"}, ServingCase{"/100%25.txt", "/100%.txt"},
                             ServingCase{"/100%.txt", "/100%.txt"}, ServingCase{"/%C3%BCber.txt", "/über.txt"},
                             // An escaped slash at the end is not a trailing slash: "docs/" names nothing.
                             ServingCase{"/docs%2F", "/index.html"},
                             // Only one slash is removed at either end.
                             ServingCase{"/about//", "/index.html"}, ServingCase{"//about", "/index.html"},
                             // Unknown paths get the document; the lookup is case-sensitive.
                             ServingCase{"/missing", "/index.html"}, ServingCase{"/assets/missing.js", "/index.html"},
                             ServingCase{"/ABOUT", "/index.html"}, ServingCase{"/%zz", "/index.html"},
                             ServingCase{"/..%2F..%2Fetc%2Fpasswd", "/index.html"}));

TEST(ServingRuleWithoutDocument, FailsOnlyWhenNoFallbackExists) {
  testing::AssetFixture fixture;
  fixture.add("/about.html", "about");
  AssetStore store = fixture.store();
  EXPECT_EQ(resolve_request_path(store, "/missing"), nullptr);
  EXPECT_EQ(resolve_request_path(store, "/"), nullptr);
  const AssetEntry* about = resolve_request_path(store, "/about");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->path, "/about.html");
}

}  // namespace
}  // namespace velkor::assets
