/*
 * Checks how the API client turns a path and its settings into a request: the address, the token,
 * and the choice between the host's relay and a direct call. A scripted transport records requests
 * in order and answers only when a test says so, while a scripted host holds the stored token and
 * logs the origins it is asked about. Tests therefore change the settings or the host, send, and
 * then inspect requests by index. The last tests cover the encoding of identifiers into paths,
 * which needs no client.
 */
#include <gtest/gtest.h>

#include "api/api_client.h"
#include "api/resource_paths.h"
#include "api/token_origin.h"
#include "api/uri_component.h"
#include "testing/fake_platform.h"
#include "testing/scripted_transport.h"

using namespace velkor;

namespace {

// The transport and the host are declared before the client that is built on them, so they are
// constructed first and destroyed last. Tests change the host's fields after construction and
// expect the client to see the change.
struct ApiClientTest : ::testing::Test {
  testkit::ScriptedTransport transport;
  testkit::ScriptedHost host;
  api::ApiClient client{transport, host, {"https://velkor.io", ""}};

  void use_custom(std::string base) { client.updateSettings({"custom", std::move(base), std::nullopt}); }
  // Gives an empty string when the header is absent. An index past the recorded requests throws,
  // so a request that was never sent fails the test instead of passing as one without a token.
  std::string authorization(std::size_t index = 0) {
    return platform::header_value(transport.requests().at(index).request.headers, "Authorization");
  }
  // Tells an absent header from one sent with an empty value, which authorization() cannot do.
  bool has_authorization(std::size_t index = 0) {
    for (const auto& [name, value] : transport.requests().at(index).request.headers) {
      if (name == "Authorization") return true;
    }
    return false;
  }
};

}  // namespace

// Routing puts viewer-api after /api/ for matching prefixes. It adds a missing leading slash,
// compares case exactly, and leaves absolute URLs and already routed paths alone, so routing twice
// changes nothing.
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
  // The capital letter matters: this is not the "velkor" under which later tests do get routed
  // paths.
  client.updateSettings({"Velkor", std::nullopt, std::nullopt});
  EXPECT_EQ(client.routePath("/api/content-info/a"), "/api/content-info/a");
}

// Every resource of the shared path table is routed exactly when the table says so, whatever its identifier.
TEST_F(ApiClientTest, RoutesTheResourcesOfThePathTableAsTheTableSays) {
  for (const api_paths::ResourcePath& resource : api_paths::all) {
    // The third identifier contains the routing prefix itself. It must neither pass for an already
    // routed path nor cause a path to be routed.
    for (const char* identifier : {"abc", "tx:1", "viewer-api/x"}) {
      const std::string path = api::resource_path(resource, identifier);
      const bool routed = resource.routing == api_paths::Routing::Routed;
      // substr(5) drops "/api/", so "/api/content-info/abc" becomes
      // "/api/viewer-api/content-info/abc".
      EXPECT_EQ(client.routePath(path), routed ? "/api/viewer-api/" + path.substr(5) : path) << resource.name;
    }
  }
}

TEST_F(ApiClientTest, AddressesJoinTheBaseUrlWithoutTrailingSlashes) {
  EXPECT_EQ(client.apiUrl("/api/content-info/a"), "https://velkor.io/api/viewer-api/content-info/a");
  // All three closing slashes go, but the path prefix of the base URL stays. Exactly one slash
  // joins it to a path given without one.
  use_custom("https://api.example/prefix///");
  EXPECT_EQ(client.apiUrl("api/content-spec/a"), "https://api.example/prefix/api/content-spec/a");
  EXPECT_EQ(client.apiUrl("https://cdn.example/x"), "https://cdn.example/x");
}

// Order of precedence: a token in the settings wins over the stored one and over the caller's own
// header. Both kinds are trimmed before use.
TEST_F(ApiClientTest, TokenRule) {
  host.stored_token = "  stored  ";
  host.stored_origin = "https://velkor.io";
  client.apiRequest("/api/content-info/a", {}, [](api::ApiResult) {});
  EXPECT_EQ(authorization(0), "Bearer stored");

  client.updateSettings({std::nullopt, std::nullopt, " \t "});  // blank counts as empty
  client.apiRequest("/api/content-info/a", {}, [](api::ApiResult) {});
  EXPECT_EQ(authorization(1), "Bearer stored");

  client.updateSettings({std::nullopt, std::nullopt, " mine "});
  // The caller writes the header name in lower case, so replacing it depends on comparing names
  // without regard to case. A comparison by exact spelling would send two authorization headers.
  client.apiRequest("/api/content-info/a", {platform::CacheMode::NoStore, {{"authorization", "Bearer caller"}}},
                    [](api::ApiResult) {});
  EXPECT_EQ(authorization(2), "Bearer mine");
  EXPECT_EQ(transport.requests()[2].request.headers.size(), 1u);  // the caller's one was replaced
  EXPECT_EQ(transport.requests()[2].request.cache, platform::CacheMode::NoStore);
}

// Having no token does not stop a request: all three go out, just without the header, and the
// caller's other headers are kept.
TEST_F(ApiClientTest, NoTokenSendsNoAuthorizationHeader) {
  client.apiRequest("/api/content-info/a", {}, [](api::ApiResult) {});
  host.stored_token = "   ";
  host.stored_origin = "https://velkor.io";
  client.apiRequest("/api/content-info/a", {}, [](api::ApiResult) {});
  host.available = false;  // opened outside the host
  client.apiRequest("/api/content-info/a", {{}, {{"Range", "bytes=0-1"}}}, [](api::ApiResult) {});
  // An assertion that stops the test, since the checks below index into these three requests.
  ASSERT_EQ(transport.requests().size(), 3u);
  EXPECT_FALSE(has_authorization(0));
  EXPECT_FALSE(has_authorization(1));
  EXPECT_FALSE(has_authorization(2));
  EXPECT_EQ(platform::header_value(transport.requests()[2].request.headers, "range"), "bytes=0-1");
}

TEST_F(ApiClientTest, RequestWaitsForTheHostAndHandsBackEveryStatus) {
  // The host keeps back its answer about the token, so the client has to wait: sending early would
  // mean sending without it.
  host.hold = true;
  host.stored_token = "t";
  host.stored_origin = "https://velkor.io";
  std::optional<int> status;
  client.apiRequest("/api/content-info/a", {}, [&](api::ApiResult result) { status = result.value().status; });
  EXPECT_TRUE(transport.requests().empty());
  // Only now does request 0 exist to be answered. A 404 reaches the callback as a value with a
  // status, not as an error.
  host.release_all();
  transport.respond(0, 404, "{}");
  EXPECT_EQ(status, 404);
}

// Which requests carry which token: a token belongs to the origin it came with, a stored one to the origin the
// host keeps it for.
TEST_F(ApiClientTest, ATokenGoesOnlyToItsOwnProvider) {
  host.stored_token = "stored";
  host.stored_origin = "https://velkor.io";
  auto send = [&](std::string_view path) {
    client.apiRequest(path, {}, [](api::ApiResult) {});
    // Reads the request just sent, which works because the host answers at once here, unlike with
    // `hold` set.
    return authorization(transport.requests().size() - 1);
  };
  EXPECT_EQ(send("/api/content-info/a"), "Bearer stored");
  EXPECT_EQ(send("https://elsewhere.example/api/content-info/a"), "");
  // Origins are compared whole. Matching by prefix would hand the token to this host, whose name
  // merely begins with velkor.io.
  EXPECT_EQ(send("https://velkor.io.elsewhere.example/x"), "");
  // 443 is the default port of https, so this is the same origin as the one without a port.
  EXPECT_EQ(send("https://velkor.io:443/x"), "Bearer stored");
  // What stands before the @ is user information; the host being addressed is elsewhere.example.
  EXPECT_EQ(send("https://velkor.io@elsewhere.example/x"), "");

  // A provider named for this run only: the stored token stays with its own.
  use_custom("https://elsewhere.example");
  EXPECT_EQ(send("/api/content-info/a"), "");

  // A token given with the settings belongs to the base URL it came with.
  client.updateSettings({"custom", "https://tested.example", "typed"});
  EXPECT_EQ(send("/api/content-info/a"), "Bearer typed");
  // The new settings bring no token, and the typed one must not follow to the new base URL.
  use_custom("https://elsewhere.example");
  EXPECT_EQ(send("/api/content-info/a"), "");
  use_custom("https://velkor.io");
  EXPECT_EQ(send("/api/content-info/a"), "Bearer stored");

  EXPECT_EQ(host.token_queries,
            (std::vector<std::string>{"https://velkor.io", "https://elsewhere.example",
                                      "https://velkor.io.elsewhere.example", "https://velkor.io",
                                      "https://elsewhere.example", "https://elsewhere.example", "https://velkor.io"}));
}

// A stored token with no recorded origin may be claimed only by the provider marked as saved. Here
// that is velkor.io, the one in force when the mark was set; switching to another provider neither
// moves the mark nor uses up the token.
TEST_F(ApiClientTest, ATokenKeptWithoutAProviderIsBoundToTheSavedOneOnly) {
  host.stored_token = "legacy";
  client.mark_saved_provider();
  use_custom("https://elsewhere.example");
  client.apiRequest("/api/content-info/a", {}, [](api::ApiResult) {});
  EXPECT_EQ(authorization(0), "");
  EXPECT_EQ(host.stored_origin, std::nullopt);

  // The closing slash makes no difference to the origin, so these settings match the saved
  // provider again. The query is now logged with "saved", and the host records the origin for the
  // token.
  client.updateSettings({"velkor", "https://velkor.io/", std::nullopt});
  client.apiRequest("/api/content-info/a", {}, [](api::ApiResult) {});
  EXPECT_EQ(authorization(1), "Bearer legacy");
  EXPECT_EQ(host.stored_origin, "https://velkor.io");
  EXPECT_EQ(host.token_queries, (std::vector<std::string>{"https://elsewhere.example", "https://velkor.io saved"}));
}

TEST_F(ApiClientTest, OverPlainHttpATokenTravelsOnlyWithinThisMachine) {
  struct Case {
    const char* base_url;
    bool sent;
  };
  const Case cases[] = {
      {"https://api.example", true},       {"http://127.0.0.1:8787", true},
      {"http://127.9.8.7/prefix", true},   {"HTTP://LOCALHOST:3000", true},
      {"http://localhost", true},          {"http://[::1]:8080", true},
      {"http://api.example", false},       {"http://192.168.1.5:8787", false},
      {"http://10.0.0.1", false},          {"http://127.0.0.1.nip.example", false},
      {"http://localhost.example", false}, {"http://127.1", false},
      {"http://0177.0.0.1", false},        {"http://127.000.000.001", false},
      {"http://127.0.0.256", false},       {"http://127.0.0.1@api.example", false},
      {"http://[::ffff:7f00:1]", false},   {"http://[::2]", false},
  };
  host.stored_token = "stored";
  for (const Case& c : cases) {
    // Requests pile up over the cases, so this marks the first of the two that this case sends.
    std::size_t sent = transport.requests().size();
    client.updateSettings({"custom", c.base_url, "typed"});
    client.apiRequest("/api/content-info/a", {}, [](api::ApiResult) {});
    // With no token of its own, the stored one is not even asked for.
    host.stored_origin = api::web_origin(c.base_url);
    client.updateSettings({"custom", c.base_url, ""});
    client.apiRequest("/api/content-info/a", {}, [](api::ApiResult) {});
    // The request itself is still sent to a refused address; only the token is left out.
    EXPECT_EQ(authorization(sent), c.sent ? "Bearer typed" : "") << c.base_url;
    EXPECT_EQ(authorization(sent + 1), c.sent ? "Bearer stored" : "") << c.base_url;
  }
}

namespace {

// In the window: the same client with the host's relay on the app's origin.
struct RelayedApiClientTest : ApiClientTest {
  // Wraps the same scripted transport, so relayed and direct requests land in one list in the
  // order sent and are told apart by their URL.
  platform::RelayTransport relay{transport, "velkor://app"};
  // Has settings of its own: use_custom() changes `client`, so tests of the relay must call
  // updateSettings on this one.
  api::ApiClient windowed{transport, host, {"https://velkor.io", ""}, &relay};
  std::vector<api::ApiResult> results;

  void send(std::string_view path, api::RequestOptions options = {}) {
    windowed.apiRequest(path, std::move(options), [this](api::ApiResult result) { results.push_back(result); });
  }
};

// The target's scheme and host become path segments after /api-relay/, followed by the path as
// routed for the default provider.
const std::string relayed_info = "velkor://app/api-relay/https/velkor.io/api/viewer-api/content-info/a";

}  // namespace

TEST_F(RelayedApiClientTest, SendsThroughTheRelayWithoutReadingTheTokenAndHandsBackTheApisAnswer) {
  host.stored_token = "stored";
  host.stored_origin = "https://velkor.io";
  // The relayed request carries the cache mode in X-Velkor-Relay, next to the caller's own
  // headers.
  send("/api/content-info/a", {platform::CacheMode::NoStore, {{"Range", "bytes=0-131071"}}});
  ASSERT_EQ(transport.urls(), std::vector<std::string>{relayed_info});
  EXPECT_EQ(transport.requests()[0].request.headers,
            (platform::Headers{{"Range", "bytes=0-131071"}, {"X-Velkor-Relay", "no-store"}}));
  // A token is stored for this origin, yet the client neither asks for it nor puts it in the
  // request.
  EXPECT_TRUE(host.token_queries.empty());
  // Status and body pass through unchanged, even HTML. The relay's protocol header becomes the
  // result's `protocol` and is taken out of the headers the caller sees.
  transport.respond(0, 206, "<html>", {{"Content-Type", "text/html"}, {"X-Velkor-Relay-Protocol", "h2"}});
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].value().status, 206);
  EXPECT_EQ(results[0].value().body, "<html>");
  EXPECT_EQ(results[0].value().protocol, "h2");
  EXPECT_EQ(results[0].value().headers, (platform::Headers{{"Content-Type", "text/html"}}));

  send("/api/content-info/a");
  EXPECT_EQ(platform::header_value(transport.requests()[1].request.headers, "X-Velkor-Relay"), "default");
  // The "failed" mark makes this the relay's own failure and not an answer from the API, so it
  // arrives as an error with the body as its description.
  transport.respond(1, 502, "Could not connect", {{"X-Velkor-Relay", "failed"}});
  ASSERT_EQ(results.size(), 2u);
  ASSERT_FALSE(results[1]);
  EXPECT_EQ(results[1].error().description, "Could not connect");
}

TEST_F(RelayedApiClientTest, ARequestTheRelayRefusesGoesByTheTokenRuleAsOutsideTheWindow) {
  host.stored_token = "stored";
  host.stored_origin = "https://velkor.io";
  send("/api/content-info/a");
  transport.respond(0, 403, "", {{"X-Velkor-Relay", "refused"}});
  ASSERT_EQ(transport.urls(),
            (std::vector<std::string>{relayed_info, "https://velkor.io/api/viewer-api/content-info/a"}));
  EXPECT_EQ(authorization(1), "Bearer stored");
  // The refusal is not shown to the caller, who gets one result, from the direct request.
  EXPECT_TRUE(results.empty());
  transport.respond(1, 200, "{}");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].value().status, 200);
}

TEST_F(RelayedApiClientTest, AnOriginTheRelayRefusedGoesDirectlyUntilTheSettingsOrTheHostsTokensChange) {
  const std::string direct = "https://velkor.io/api/viewer-api/content-info/a";
  send("/api/content-info/a");
  transport.respond(0, 403, "", {{"X-Velkor-Relay", "refused"}});
  // The refusal above already caused one direct repeat. This second request skips the relay, hence
  // two direct addresses in a row.
  send("/api/content-info/a");
  EXPECT_EQ(transport.urls(), (std::vector<std::string>{relayed_info, direct, direct}));

  // The provider and address are the same as before, yet the remembered refusal is dropped. The
  // saved mark is needed further down, where a token without an origin is to be bound.
  windowed.updateSettings({"velkor", "https://velkor.io", std::nullopt});
  windowed.mark_saved_provider();
  send("/api/content-info/a");
  EXPECT_EQ(transport.urls().back(), relayed_info);
  // Index 3 is the relayed request just sent, after one relayed and two direct ones. Its refusal
  // puts the client back on the direct way.
  transport.respond(3, 403, "", {{"X-Velkor-Relay", "refused"}});

  // A token kept by earlier versions is bound on the direct request's read; the relay serves it from then on.
  host.stored_token = "kept";
  send("/api/content-info/a");
  EXPECT_EQ(transport.urls().back(), direct);
  send("/api/content-info/a");
  EXPECT_EQ(transport.urls().back(), relayed_info);
  // With the token gone and the relay refusing again, the client is back to going directly, ready
  // for the next change.
  host.stored_token.reset();
  transport.respond(transport.requests().size() - 1, 403, "", {{"X-Velkor-Relay", "refused"}});
  send("/api/content-info/a");
  EXPECT_EQ(transport.urls().back(), direct);

  // The host says its tokens changed, whoever stored them: the relay is asked again. The refusal of a request
  // sent before a change says nothing of the tokens after it.
  host.tokens_changed();
  send("/api/content-info/a");
  // Keeps the index so that this request's refusal can be delivered after the second change of
  // tokens.
  const std::size_t before_change = transport.requests().size() - 1;
  EXPECT_EQ(transport.urls().back(), relayed_info);
  host.tokens_changed();
  transport.respond(before_change, 403, "", {{"X-Velkor-Relay", "refused"}});
  send("/api/content-info/a");
  EXPECT_EQ(transport.urls().back(), relayed_info);
}

// Unlike a stored token, one from the settings is put into the relayed request by the client,
// trimmed and in place of the caller's header. The custom provider also leaves the path without
// viewer-api.
TEST_F(RelayedApiClientTest, TheSettingsOwnTokenTravelsInTheRelayedRequest) {
  windowed.updateSettings({"custom", "https://tested.example", " typed "});
  send("/api/content-info/a", {{}, {{"authorization", "Bearer caller"}}});
  ASSERT_EQ(transport.urls(),
            std::vector<std::string>{"velkor://app/api-relay/https/tested.example/api/content-info/a"});
  EXPECT_EQ(transport.requests()[0].request.headers,
            (platform::Headers{{"Authorization", "Bearer typed"}, {"X-Velkor-Relay", "default"}}));
}

// The relay is used only inside the host and only for addresses a token may travel to, so plain
// http to another machine goes directly.
TEST_F(RelayedApiClientTest, GoesDirectlyWhereNoTokenMayTravelOrOutsideTheHost) {
  struct Case {
    const char* base_url;
    bool in_host;
    bool relayed;
  };
  const Case cases[] = {
      {"https://api.example", true, true},      {"http://127.0.0.1:8787", true, true},
      {"https://api.example", false, false},    {"http://api.example", true, false},
      {"http://192.168.1.5:8787", true, false},
  };
  for (const Case& c : cases) {
    host.available = c.in_host;
    // Each case sets its settings anew and no request is answered, so no refusal carries over from
    // one case to the next.
    windowed.updateSettings({"custom", c.base_url, std::nullopt});
    send("/api/content-info/a");
    EXPECT_EQ(transport.requests().back().request.url.starts_with("velkor://app/api-relay/"), c.relayed)
        << c.base_url << (c.in_host ? " in the host" : " outside");
  }
}

TEST(UriComponent, EncodesLikeEncodeUriComponent) {
  EXPECT_EQ(api::encode_uri_component("abc:0"), "abc%3A0");
  EXPECT_EQ(api::encode_uri_component("-_.!~*'()"), "-_.!~*'()");
  // An existing escape is encoded again, so %41 becomes %2541. The two bytes \xc3\xbc are the
  // UTF-8 form of one letter and give two escapes; a hex digit typed right after \xbc would be
  // read as part of that C++ escape.
  EXPECT_EQ(api::encode_uri_component("%41 \xc3\xbc/?#&="), "%2541%20%C3%BC%2F%3F%23%26%3D");
  EXPECT_EQ(api::resource_path(api_paths::resolve, "a b"), "/api/viewer/resolve?input=a%20b");
}

// URL parsers treat %2E like a dot, so escaping ".." once would still climb a level. Its percent
// signs are therefore escaped too, giving %252E%252E. Three dots are an ordinary name and stay as
// they are.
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

// The identifier tries to climb out of its resource and to open a query early. With its slashes
// and question mark escaped it stays one segment, and the resource's own query, such as
// ?raw=1&base=1, follows it intact.
TEST(ResourcePaths, EveryIdStaysInsideItsResource) {
  const std::string hostile = "../../x?";
  const std::string segment = "..%2F..%2Fx%3F";
  struct Case {
    std::string path;
    std::string expected;
  } cases[] = {
      {api::resource_path(api_paths::content_info, hostile), "/api/content-info/" + segment},
      {api::resource_path(api_paths::content_spec, hostile), "/api/content-spec/" + segment},
      {api::resource_path(api_paths::content_summary, hostile), "/api/content-summary/" + segment},
      {api::resource_path(api_paths::content_composition, hostile), "/api/content-composition/" + segment},
      {api::resource_path(api_paths::content_offsets, hostile), "/api/content-offsets/" + segment},
      {api::resource_path(api_paths::output, hostile), "/api/ord/output/" + segment},
      {api::resource_path(api_paths::collection_meta, hostile), "/api/collection-meta/" + segment},
      {api::resource_path(api_paths::raw_inscription, hostile), "/api/inscription/" + segment + "?raw=1"},
      {api::resource_path(api_paths::case_base, hostile), "/api/inscription/" + segment + "?raw=1&base=1"},
      {api::resource_path(api_paths::inscription_frame, hostile), "/api/inscription/" + segment + "?viewer=1&embed=1"},
      {api::resource_path(api_paths::content_offsets, "tx:1"), "/api/content-offsets/tx%3A1"},
      {api::resource_path(api_paths::content_spec, "tx:1"), "/api/content-spec/tx%3A1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.path, c.expected);
}
