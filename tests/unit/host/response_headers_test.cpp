// Every answer of the app's origin carries the policy; the document carries the same policy in its <meta>.
#include "assets/response_headers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/asset_decompression.h"
#include "assets/embedded_assets.h"

namespace velkor::assets {
namespace {

// Returns the embedded index.html as text, or an empty string when it is missing or cannot be
// decompressed; the caller's search for the meta tag then fails, so neither case passes silently.
std::string served_document() {
  AssetStore store(embedded_assets());
  const AssetEntry* entry = store.find("index.html");
  if (!entry) return {};
  auto plain = decompress(*entry);
  return plain ? std::string(plain.value().begin(), plain.value().end()) : std::string();
}

TEST(ResponseHeaders, EveryAnswerCarriesThePolicyAndNosniff) {
  const AssetEntry script{"/assets/index.js", {}, 0, "text/javascript", ""};
  using Headers = std::vector<std::pair<std::string_view, std::string>>;
  // Comparing whole vectors pins the order and the number of the headers, so an extra header fails
  // too.
  EXPECT_EQ(response_headers(script),
            (Headers{
                {"Content-Type", "text/javascript"},
                {"Content-Security-Policy", std::string(document_policy) + "; frame-ancestors 'none'"},
                {"X-Content-Type-Options", "nosniff"},
            }));
}

TEST(ResponseHeaders, ThePolicyAllowsNothingInlineAndNoFramingOfTheApp) {
  const std::string policy = header_policy();
  for (std::string_view directive :
       {"default-src 'none'", "script-src 'self' 'wasm-unsafe-eval';", "style-src 'self';", "frame-src http: https:;",
        "object-src 'none'", "base-uri 'none'", "form-action 'none'", "frame-ancestors 'none'"}) {
    EXPECT_NE(policy.find(directive), std::string::npos) << directive;
  }
  EXPECT_EQ(policy.find("unsafe-inline"), std::string::npos);
  // The opening quote is part of the search, because the allowed 'wasm-unsafe-eval' also contains
  // unsafe-eval.
  EXPECT_EQ(policy.find("'unsafe-eval'"), std::string::npos);
  // A <meta> cannot carry frame-ancestors; browsers ignore it there and say so.
  EXPECT_EQ(std::string(document_policy).find("frame-ancestors"), std::string::npos);
}

TEST(ResponseHeaders, TheDocumentCarriesThePolicyBeforeAnythingItLoads) {
  const std::string document = served_document();
  const std::string meta =
      "<meta http-equiv=\"Content-Security-Policy\" content=\"" + std::string(document_policy) + "\"";
  const std::size_t at = document.find(meta);
  // Must stop the test here: no position is greater than npos, so the comparisons below would mean
  // nothing.
  ASSERT_NE(at, std::string::npos) << document;
  for (std::string_view loads : {"<script", "<link", "<style", "<img"}) {
    // For a tag the document lacks, find returns npos, the largest size_t, so an absent tag passes
    // like one placed after the policy.
    EXPECT_GT(document.find(loads), at) << loads;
  }
}

}  // namespace
}  // namespace velkor::assets
