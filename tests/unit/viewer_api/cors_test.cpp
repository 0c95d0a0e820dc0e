// The document comes from another origin than the API, so every answer has to admit it.

#include <optional>
#include <string>
#include <vector>

#include "viewer_api_testing.h"

namespace velkor::viewer_api::testing {
namespace {

// Requests with and without an Origin are sent to a running sample server, and the cross-origin
// headers of its answers are compared. The asking origin is echoed for access and for timing, and
// "Vary: Origin" keeps a cache from giving one origin's answer to another; without an Origin both
// headers are "*". CorsTest starts the server with default options before each test, while
// CorsPreflightAge leaves the start to its test.
class CorsTest : public SampleApiTest {
 protected:
  void SetUp() override { start(); }
};

TEST_F(CorsTest, PreflightAllowsGetWithTokenAndRangeForTheAskingOrigin) {
  // Two different origins on one server show that the header follows the request and is not a
  // fixed value.
  for (const std::string origin : {"velkor://app", "http://127.0.0.1:41234"}) {
    const auto result = client().Options("/api/viewer-api/content-info/" + plain_id,
                                         {{"Origin", origin},
                                          {"Access-Control-Request-Method", "GET"},
                                          {"Access-Control-Request-Headers", "authorization,range"}});
    ASSERT_TRUE(result) << origin;
    EXPECT_EQ(result->status, 204) << origin;
    EXPECT_EQ(result->get_header_value("Access-Control-Allow-Origin"), origin);
    EXPECT_NE(result->get_header_value("Access-Control-Allow-Methods").find("GET"), std::string::npos);
    // Both names have to be listed: Authorization makes a browser ask first, and a "*" in this
    // header would not cover it.
    const std::string allowed = result->get_header_value("Access-Control-Allow-Headers");
    EXPECT_NE(allowed.find("Authorization"), std::string::npos);
    EXPECT_NE(allowed.find("Range"), std::string::npos);
    EXPECT_EQ(result->get_header_value("Vary"), "Origin");
  }
}

// Has no SetUp, because the age must be in the options before the server starts.
class CorsPreflightAge : public SampleApiTest {};

TEST_F(CorsPreflightAge, LetsTheBrowserKeepTheAnswerForTheConfiguredAge) {
  struct Case {
    std::optional<int> max_age;  // none: the default
    std::string header;
  };
  // No age gives the default "600", 90 passes through as "90", and 0 leaves the header out.
  for (const auto& c : std::vector<Case>{{std::nullopt, "600"}, {90, "90"}, {0, ""}}) {
    ServerOptions options;
    if (c.max_age) options.preflight_max_age = std::chrono::seconds(*c.max_age);
    start(options);
    const auto result =
        client().Options("/api/content-spec/" + plain_id, {{"Origin", "velkor://app"},
                                                           {"Access-Control-Request-Method", "GET"},
                                                           {"Access-Control-Request-Headers", "authorization"}});
    ASSERT_TRUE(result) << c.header;
    EXPECT_EQ(result->status, 204) << c.header;
    EXPECT_EQ(result->has_header("Access-Control-Max-Age"), !c.header.empty()) << c.header;
    // A missing header reads as an empty text, so this comparison fits the age 0 as well.
    EXPECT_EQ(result->get_header_value("Access-Control-Max-Age"), c.header);
  }
}

TEST_F(CorsTest, EveryAnswerEchoesTheOriginAndExposesContentRangeAndTiming) {
  // Failures and unknown paths are in the list because a browser hides even the status of an
  // answer that does not admit the origin.
  for (const std::string& target :
       std::vector<std::string>{"/api/viewer-api/viewer/resolve?input=" + plain_id,
                                "/api/viewer/resolve?input=html-404", "/api/inscription/" + plain_id + "?raw=1",
                                "/products/container-layouts/display_grid_4_default.png", "/no-such-path"}) {
    const auto result = get(target, {{"Origin", "velkor://app"}, {"Range", "bytes=0-3"}});
    ASSERT_TRUE(result) << target;
    EXPECT_EQ(result->get_header_value("Access-Control-Allow-Origin"), "velkor://app") << target;
    // Content-Range is not among the headers a script may read across origins by default, so a
    // ranged read depends on this.
    EXPECT_EQ(result->get_header_value("Access-Control-Expose-Headers"), "Content-Range") << target;
    EXPECT_EQ(result->get_header_value("Timing-Allow-Origin"), "velkor://app") << target;
    EXPECT_EQ(result->get_header_value("Vary"), "Origin") << target;
  }
}

TEST_F(CorsTest, AnswersWithoutOriginAllowAnyOrigin) {
  const auto result = get("/api/content-info/" + plain_id);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->get_header_value("Access-Control-Allow-Origin"), "*");
  EXPECT_EQ(result->get_header_value("Timing-Allow-Origin"), "*");
}

}  // namespace
}  // namespace velkor::viewer_api::testing
