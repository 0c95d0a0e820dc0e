#include <gtest/gtest.h>

#include "api/api_client.h"
#include "api/resource_paths.h"
#include "api/uri_component.h"
#include "testing/fake_platform.h"
#include "testing/scripted_transport.h"

using namespace velkor;

namespace {

struct ApiClientTest : ::testing::Test {
  testkit::ScriptedTransport transport;
  testkit::ScriptedHost host;
  api::ApiClient client{transport, host, {"https://velkor.io", ""}};

  void use_custom(std::string base) { client.updateSettings({"custom", std::move(base), std::nullopt}); }
  std::string authorization(std::size_t index = 0) {
    return platform::header_value(transport.requests().at(index).request.headers, "Authorization");
  }
  bool has_authorization(std::size_t index = 0) {
    for (const auto& [name, value] : transport.requests().at(index).request.headers) {
      if (name == "Authorization") return true;
    }
    return false;
  }
};

}  // namespace

TEST_F(ApiClientTest, RoutesTheSevenPrefixesForTheDefaultProviderOnly) {
  struct Case {
    const char* path;
    const char* routed;
  } cases[] = {
      {"/api/content-info/abc", "/api/viewer-api/content-info/abc"},
      {"/api/viewer/resolve?input=x", "/api/viewer-api/viewer/resolve?input=x"},
      {"/api/viewer/resolvers", "/api/viewer-api/viewer/resolvers"},  // the prefix has no closing slash
      {"api/content-spec/i", "/api/viewer-api/content-spec/i"},
      {"/api/viewer-api/content-info/a", "/api/viewer-api/content-info/a"},
      {"/api/ord/output/t%3A0", "/api/viewer-api/ord/output/t%3A0"},
      {"/API/content-info/a", "/API/content-info/a"},
      {"/api/collection-meta/a", "/api/collection-meta/a"},
      {"/api/inscription/a?raw=1", "/api/inscription/a?raw=1"},
      {"/products/container-layouts/display_grid_4_default.png",
       "/products/container-layouts/display_grid_4_default.png"},
      {"https://other.example/api/content-info/a", "https://other.example/api/content-info/a"},
  };
  for (const auto& c : cases) EXPECT_EQ(client.routePath(c.path), c.routed) << c.path;
  use_custom("https://api.example");
  EXPECT_EQ(client.routePath("/api/viewer/resolve?input=x"), "/api/viewer/resolve?input=x");
  client.updateSettings({"Velkor", std::nullopt, std::nullopt});
  EXPECT_EQ(client.routePath("/api/content-info/a"), "/api/content-info/a");
}

TEST_F(ApiClientTest, AddressesJoinTheBaseUrlWithoutTrailingSlashes) {
  EXPECT_EQ(client.apiUrl("/api/content-info/a"), "https://velkor.io/api/viewer-api/content-info/a");
  use_custom("https://api.example/prefix///");
  EXPECT_EQ(client.apiUrl("api/content-spec/a"), "https://api.example/prefix/api/content-spec/a");
  EXPECT_EQ(client.apiUrl("https://cdn.example/x"), "https://cdn.example/x");
}

TEST_F(ApiClientTest, TokenRule) {
  host.stored_token = "  stored  ";
  client.apiRequest("/api/content-info/a", {}, [](api::ApiResult) {});
  EXPECT_EQ(authorization(0), "Bearer stored");

  client.updateSettings({std::nullopt, std::nullopt, " \t "});  // blank counts as empty
  client.apiRequest("/api/content-info/a", {}, [](api::ApiResult) {});
  EXPECT_EQ(authorization(1), "Bearer stored");

  client.updateSettings({std::nullopt, std::nullopt, " mine "});
  client.apiRequest("/api/content-info/a", {platform::CacheMode::NoStore, {{"authorization", "Bearer caller"}}},
                    [](api::ApiResult) {});
  EXPECT_EQ(authorization(2), "Bearer mine");
  EXPECT_EQ(transport.requests()[2].request.headers.size(), 1u);  // the caller's one was replaced
  EXPECT_EQ(transport.requests()[2].request.cache, platform::CacheMode::NoStore);
}

TEST_F(ApiClientTest, NoTokenSendsNoAuthorizationHeader) {
  client.apiRequest("/api/content-info/a", {}, [](api::ApiResult) {});
  host.stored_token = "   ";
  client.apiRequest("/api/content-info/a", {}, [](api::ApiResult) {});
  host.available = false;  // opened outside the host
  client.apiRequest("/api/content-info/a", {{}, {{"Range", "bytes=0-1"}}}, [](api::ApiResult) {});
  ASSERT_EQ(transport.requests().size(), 3u);
  EXPECT_FALSE(has_authorization(0));
  EXPECT_FALSE(has_authorization(1));
  EXPECT_FALSE(has_authorization(2));
  EXPECT_EQ(platform::header_value(transport.requests()[2].request.headers, "range"), "bytes=0-1");
}

TEST_F(ApiClientTest, RequestWaitsForTheHostAndHandsBackEveryStatus) {
  host.hold = true;
  host.stored_token = "t";
  std::optional<int> status;
  client.apiRequest("/api/content-info/a", {},
                    [&](api::ApiResult result) { status = std::get<platform::HttpResponse>(result).status; });
  EXPECT_TRUE(transport.requests().empty());
  host.release_all();
  transport.respond(0, 404, "{}");
  EXPECT_EQ(status, 404);
}

TEST(UriComponent, EncodesLikeEncodeUriComponent) {
  EXPECT_EQ(api::encode_uri_component("abc:0"), "abc%3A0");
  EXPECT_EQ(api::encode_uri_component("-_.!~*'()"), "-_.!~*'()");
  EXPECT_EQ(api::encode_uri_component("%41 \xc3\xbc/?#&="), "%2541%20%C3%BC%2F%3F%23%26%3D");
  EXPECT_EQ(api::resolve_path("a b"), "/api/viewer/resolve?input=a%20b");
}

TEST(UriComponent, AnIdIsOnePathSegmentWhateverItHolds) {
  const std::string id = "2ed118db6eaef7e4a1b93a98bbf566919865d4a19245244ca25df2591fe8a06ai0";
  struct Case {
    std::string id;
    std::string segment;
  } cases[] = {
      {id, id},  // a well-formed id is unchanged
      {"tx:1", "tx%3A1"},
      {"../../x?", "..%2F..%2Fx%3F"},
      {"a/b#c%2F", "a%2Fb%23c%252F"},
      {"..", "%252E%252E"},  // a dot segment, escaped or not, would climb a level
      {".", "%252E"},
      {"...", "..."},
      {"%2e%2E", "%252e%252E"},
  };
  for (const auto& c : cases) EXPECT_EQ(api::encode_path_segment(c.id), c.segment) << c.id;
}

TEST(ResourcePaths, EveryIdStaysInsideItsResource) {
  const std::string hostile = "../../x?";
  const std::string segment = "..%2F..%2Fx%3F";
  struct Case {
    std::string path;
    std::string expected;
  } cases[] = {
      {api::content_info_path(hostile), "/api/content-info/" + segment},
      {api::content_spec_path(hostile), "/api/content-spec/" + segment},
      {api::content_summary_path(hostile), "/api/content-summary/" + segment},
      {api::content_composition_path(hostile), "/api/content-composition/" + segment},
      {api::content_offsets_path(hostile), "/api/content-offsets/" + segment},
      {api::output_path(hostile), "/api/ord/output/" + segment},
      {api::collection_meta_path(hostile), "/api/collection-meta/" + segment},
      {api::raw_inscription_path(hostile), "/api/inscription/" + segment + "?raw=1"},
      {api::case_base_path(hostile), "/api/inscription/" + segment + "?raw=1&base=1"},
      {api::inscription_frame_path(hostile), "/api/inscription/" + segment + "?viewer=1&embed=1"},
      {api::content_offsets_path("tx:1"), "/api/content-offsets/tx%3A1"},
      {api::content_spec_path("tx:1"), "/api/content-spec/tx%3A1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.path, c.expected);
}
