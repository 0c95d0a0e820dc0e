// The relay of the document's API requests: which addresses it reaches, whose requests it takes, what passes
// through it both ways, and that it adds only the token bound to the API it reaches.
#include "portable/api_relay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/api_relay.h"
#include "scripted_services.h"

namespace velkor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// The origin the app's document is served from. Requests on another origin are refused as to their
// address.
const Origin relay_app{"velkor", "app"};
const std::string relay_api = "https://api.example.org";

TEST(RelayedAddress, ReachesOnlyTheOriginTheDocumentNamedInItsOneSpelling) {
  struct Case {
    std::string path;
    std::optional<std::string> address;
  };
  // Path and query are copied without decoding, so "abc%3A0" keeps its escape. Port 8443 stays,
  // but 443 is refused for https because a browser leaves the default port out. Plain http is
  // taken for loopback hosts alone. "b..c" and ".d" are ordinary names, and "../x" after the
  // question mark is query text, so none of them counts as a dot segment.
  const Case cases[] = {
      {"/api-relay/https/api.example.org/api/viewer-api/viewer/resolve?input=abc%3A0",
       "https://api.example.org/api/viewer-api/viewer/resolve?input=abc%3A0"},
      {"/api-relay/https/api.example.org:8443/api/inscription/x?raw=1",
       "https://api.example.org:8443/api/inscription/x?raw=1"},
      {"/api-relay/http/127.0.0.1:8787/api/x", "http://127.0.0.1:8787/api/x"},
      {"/api-relay/http/localhost:8787/", "http://localhost:8787/"},
      {"/api-relay/http/[::1]:8787/api/x", "http://[::1]:8787/api/x"},
      {"/api-relay/https/api.example.org/a/b..c/.d/?q=../x", "https://api.example.org/a/b..c/.d/?q=../x"},
      // Another spelling of an origin, or one that is not an API's.
      {"/api-relay/https/API.example.org/x", std::nullopt},
      {"/api-relay/https/api.example.org:443/x", std::nullopt},
      {"/api-relay/ftp/api.example.org/x", std::nullopt},
      {"/api-relay/velkor/app/x", std::nullopt},
      {"/api-relay/https:/api.example.org/x", std::nullopt},
      {"/api-relay/http/evil.example/x", std::nullopt},  // the token travels in the clear only within this machine
      // User information, other hosts and empty authorities, plain and percent-encoded.
      {"/api-relay/https/user@api.example.org/x", std::nullopt},
      {"/api-relay/https/api.example.org@evil.example/x", std::nullopt},
      {"/api-relay/https/api.example.org%40evil.example/x", std::nullopt},
      {"/api-relay/https/api.example.org%2F@evil.example/x", std::nullopt},
      {"/api-relay/https/api%2eexample.org/x", std::nullopt},
      {"/api-relay/https//evil.example/x", std::nullopt},
      {"/api-relay/https/", std::nullopt},
      {"/api-relay/https", std::nullopt},
      {"/api-relay/https/api.example.org\\evil.example/x", std::nullopt},
      // Paths that a URL parser, or the API's, reads as leading elsewhere.
      {"/api-relay/https/api.example.org//evil.example/x", std::nullopt},
      {"/api-relay/https/api.example.org/api/../../x", std::nullopt},
      {"/api-relay/https/api.example.org/api/%2e%2E/x", std::nullopt},
      {"/api-relay/https/api.example.org/api/.%2e", std::nullopt},
      {"/api-relay/https/api.example.org/./x", std::nullopt},
      {"/api-relay/https/api.example.org/x\\..\\y", std::nullopt},
      {"/api-relay/https/api.example.org/x@evil.example", std::nullopt},
      {"/api-relay/https/api.example.org/x y", std::nullopt},
      {"/api-relay/https/api.example.org/x#y", std::nullopt},
      {"/api-relay/https/api.example.org/x\n", std::nullopt},
      {"/assets/https/api.example.org/x", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(relayed_address(c.path), c.address) << c.path;
}

// The document's relay_path and the host's relayed_address must be exact inverses. Were one to
// change its spelling without the other, the document would write paths that the host refuses.
TEST(RelayedAddress, IsWhatTheDocumentWritesForAnApiAddress) {
  const std::string addresses[] = {
      "https://api.example.org/api/viewer-api/viewer/resolve?input=abc%3A0",
      "https://api.example.org:8443/prefix/api/x?raw=1",
      "http://127.0.0.1:8787/api/x",
      "http://[::1]:8787/api/x",
  };
  for (const std::string& address : addresses) {
    std::optional<std::string> path = api_relay::relay_path(address);
    // The path is dereferenced next, so an address that the document's side cannot write has to
    // end the test here.
    ASSERT_TRUE(path) << address;
    EXPECT_EQ(relayed_address(*path), address);
  }
  // The origin is spelled as the browser writes it, a bare query gets its "/", a fragment is never sent.
  EXPECT_EQ(api_relay::relay_path("HTTPS://Api.Example.org:443?q=1#f"), "/api-relay/https/api.example.org/?q=1");
  // The app's own scheme is not an API address, so there is no relay path to write for it.
  EXPECT_EQ(api_relay::relay_path("velkor://app/x"), std::nullopt);
}

// Builds a call on the app's own origin from a path. A case about another origin has to spell out
// its whole address instead of using this.
RelayCall relay_call(std::string method, std::string path, HttpHeaders headers) {
  return {std::move(method), "velkor://app" + std::move(path), std::move(headers)};
}

// An address the relay does reach, so that a refusal in a test using it comes from the sender or
// the token and not from the path.
const std::string relayed_resolve = "/api-relay/https/api.example.org/api/viewer/resolve?input=x";

// The relay's own header marks a request as the document's, and its value must be one of the two
// cache modes, "default" or "no-store". Origin and Sec-Fetch-Site may be absent, but where they
// are present they must name the app itself.
TEST(RelayPlan, TakesOnlyTheAppDocumentsOwnRequests) {
  struct Case {
    std::string what;
    RelayCall call;
    std::optional<RelayRefusal> refusal;
  };
  // Header names match in either case, as the first two cases show. Each Sender case uses a
  // reachable address and each Address case carries the right header, so only one rule can be the
  // cause of a refusal.
  const Case cases[] = {
      {"the document's request", relay_call("GET", relayed_resolve, {{"X-Velkor-Relay", "default"}}), std::nullopt},
      {"with its own origin named",
       relay_call("GET", relayed_resolve,
                  {{"x-velkor-relay", "no-store"}, {"Origin", "velkor://app"}, {"Sec-Fetch-Site", "same-origin"}}),
       std::nullopt},
      {"without the relay's header: a frame's image, navigation or simple request",
       relay_call("GET", relayed_resolve, {}), RelayRefusal::Sender},
      {"a preflight", relay_call("OPTIONS", relayed_resolve, {{"X-Velkor-Relay", "default"}}), RelayRefusal::Sender},
      {"another method", relay_call("POST", relayed_resolve, {{"X-Velkor-Relay", "default"}}), RelayRefusal::Sender},
      {"a cache mode no document sends", relay_call("GET", relayed_resolve, {{"X-Velkor-Relay", "reload"}}),
       RelayRefusal::Sender},
      {"from a sandboxed frame",
       relay_call("GET", relayed_resolve, {{"X-Velkor-Relay", "default"}, {"Origin", "null"}}), RelayRefusal::Sender},
      {"from the API's origin",
       relay_call("GET", relayed_resolve, {{"X-Velkor-Relay", "default"}, {"Origin", relay_api}}),
       RelayRefusal::Sender},
      {"from another site",
       relay_call("GET", relayed_resolve, {{"X-Velkor-Relay", "default"}, {"Sec-Fetch-Site", "cross-site"}}),
       RelayRefusal::Sender},
      {"to an address the relay does not reach",
       relay_call("GET", "/api-relay/https/api.example.org/../x", {{"X-Velkor-Relay", "default"}}),
       RelayRefusal::Address},
      {"on another origin",
       {"GET", "velkor://elsewhere" + relayed_resolve, {{"X-Velkor-Relay", "default"}}},
       RelayRefusal::Address},
  };
  for (const Case& c : cases) {
    auto plan = plan_relay(relay_app, c.call);
    // A plan that was made compares as nullopt, so a single comparison covers both the accepted
    // and the refused cases.
    EXPECT_EQ(plan ? std::nullopt : std::optional(plan.error()), c.refusal) << c.what;
  }
}

// The outgoing headers are built from a short list of names and not copied wholesale, so a header
// that nobody thought of stays behind.
TEST(RelayPlan, PassesTheRangeAcceptCacheModeAndTheDocumentsTokenAndNothingElse) {
  auto plan = plan_relay(relay_app, relay_call("GET", "/api-relay/https/api.example.org/api/inscription/x?raw=1",
                                               {{"X-Velkor-Relay", "no-store"},
                                                {"range", "bytes=0-131071"},
                                                {"Accept", "*/*"},
                                                {"Cookie", "a=b"},
                                                {"User-Agent", "WebKit"},
                                                {"Authorization", "Bearer typed"}}));
  ASSERT_TRUE(plan);
  // The origin is kept apart from the full address because the token store is asked by origin.
  EXPECT_EQ(plan.value().origin, relay_api);
  EXPECT_EQ(plan.value().url, relay_api + "/api/inscription/x?raw=1");
  // ElementsAre fixes number and order, which proves that Cookie and User-Agent are dropped.
  // "range" leaves as "Range", and the cache mode "no-store" from the relay's header turns into
  // Cache-Control.
  EXPECT_THAT(plan.value().headers,
              ElementsAre(Pair("Range", "bytes=0-131071"), Pair("Accept", "*/*"), Pair("Cache-Control", "no-store"),
                          Pair("Authorization", "Bearer typed")));
  auto plain = plan_relay(relay_app, relay_call("GET", relayed_resolve, {{"X-Velkor-Relay", "default"}}));
  ASSERT_TRUE(plain);
  // The mode "default" adds no Cache-Control, and the relay's own header is not sent on, so
  // nothing remains.
  EXPECT_THAT(plain.value().headers, IsEmpty());
}

// Answers are filtered by name like requests: the reader gets the type and the range, while
// cookies, the encoding and the API's cross-origin header are left out.
TEST(RelayAnswers, PassTheApisStatusBodyAndReadersHeadersAndNameTheProtocol) {
  RelayAnswer answer = passed_answer({206,
                                      {{"content-type", "text/html"},
                                       {"Content-Range", "bytes 0-9/20"},
                                       {"Set-Cookie", "a=b"},
                                       {"Content-Encoding", "gzip"},
                                       {"X-Velkor-Relay", "refused"},
                                       {"Access-Control-Allow-Origin", "*"}},
                                      "0123456789",
                                      "h2"});
  EXPECT_EQ(answer.status, 206);
  EXPECT_EQ(answer.body, "0123456789");
  // The API sent an X-Velkor-Relay of its own, and it must not get through: the relay marks its
  // refusals with that very header, so the document could no longer tell the two apart. The
  // protocol "h2" arrives under a separate name.
  EXPECT_THAT(answer.headers, ElementsAre(Pair("Content-Type", "text/html"), Pair("Content-Range", "bytes 0-9/20"),
                                          Pair("X-Velkor-Relay-Protocol", "h2")));
  // An empty protocol adds no protocol header. A status of 500 from the API is still a passed
  // answer and carries no failure mark.
  EXPECT_THAT(passed_answer({500, {}, "", ""}).headers, IsEmpty());
  // Refusals and failures differ in the value of one header, and a failure also gives its reason
  // as the body.
  EXPECT_THAT(refused_answer().headers, ElementsAre(Pair("X-Velkor-Relay", "refused")));
  RelayAnswer failed = failed_answer("Could not connect");
  EXPECT_THAT(failed.headers, ElementsAre(Pair("X-Velkor-Relay", "failed")));
  EXPECT_EQ(failed.body, "Could not connect");
}

// Runs the whole relay against a scripted token store and HTTP client. Neither completes by
// itself: a test first answers the token read through token_read, then calls the pending HTTP
// callback, and can look at the state between the two steps.
class Relay : public ::testing::Test {
 protected:
  // Sends `c` and returns where its answer lands.
  std::vector<RelayAnswer>& send(const RelayCall& c) {
    relay.handle(c, [this](RelayAnswer a) { answers.push_back(std::move(a)); });
    return answers;
  }
  void token_read(std::optional<std::string> token) {
    // A failed ASSERT leaves only this helper and not the calling test. It also holds the tests to
    // one open read at a time.
    ASSERT_EQ(tokens.pending_reads.size(), 1u);
    // The callback is moved out before the list is cleared, because clearing destroys what the
    // list still holds.
    auto done = std::move(tokens.pending_reads.front());
    tokens.pending_reads.clear();
    done(std::move(token));
  }

  // The store and the client come before the relay because its constructor is given both, and
  // members are set up in the order of their declaration.
  ScriptedTokenStore tokens;
  ScriptedHttpClient http;
  ApiRelay relay{relay_app, tokens, http};
  std::vector<RelayAnswer> answers;
};

TEST_F(Relay, AddsTheTokenBoundToTheApisOriginAndAnswersWithTheApisAnswer) {
  send(relay_call("GET", relayed_resolve, {{"X-Velkor-Relay", "no-store"}}));
  // Only a token bound to the API's origin: an unbound one is for the document's own rule to bind.
  EXPECT_THAT(tokens.queries, ElementsAre(relay_api));
  token_read(" tok-stored \n");
  // Indexing http.sent below needs an entry, so a request that was never sent ends the test here.
  ASSERT_EQ(http.sent.size(), 1u);
  EXPECT_EQ(http.sent[0].url, relay_api + "/api/viewer/resolve?input=x");
  // White space around the stored token is cut: " tok-stored \n" goes out as "Bearer tok-stored".
  EXPECT_THAT(http.sent[0].headers,
              ElementsAre(Pair("Cache-Control", "no-store"), Pair("Authorization", "Bearer tok-stored")));
  // Sending the request is not yet an answer; the caller waits until the API has replied.
  EXPECT_THAT(answers, IsEmpty());
  http.pending[0](IncomingResponse{404, {{"Content-Type", "application/json"}}, R"({"ok":false})", "http/1.1"});
  ASSERT_EQ(answers.size(), 1u);
  // An error status from the API is its answer like any other and passes with its body, instead of
  // becoming a failure of the relay.
  EXPECT_EQ(answers[0].status, 404);
  EXPECT_EQ(answers[0].body, R"({"ok":false})");
  EXPECT_THAT(answers[0].headers,
              ElementsAre(Pair("Content-Type", "application/json"), Pair("X-Velkor-Relay-Protocol", "http/1.1")));
}

TEST_F(Relay, SendsTheDocumentsOwnTokenInPlaceOfTheStoredOne) {
  send(relay_call("GET", relayed_resolve, {{"X-Velkor-Relay", "default"}, {"Authorization", "Bearer typed"}}));
  // The store is read even though the document brought its own token, since this call needs an
  // open read. The stored value is then not used.
  token_read("tok-stored");
  ASSERT_EQ(http.sent.size(), 1u);
  EXPECT_THAT(http.sent[0].headers, ElementsAre(Pair("Authorization", "Bearer typed")));
}

TEST_F(Relay, RefusesWithoutSendingAnythingWhereNoUsableTokenIsBoundOrTheCallerIsNotTheDocument) {
  // Three unusable results: no token, a blank one, and one with a line break inside, which would
  // end the Authorization line and start a further header.
  for (std::optional<std::string> kept : {std::optional<std::string>(), std::optional<std::string>(" "),
                                          std::optional<std::string>("tok\r\nX-More: 1")}) {
    send(relay_call("GET", relayed_resolve, {{"X-Velkor-Relay", "default"}}));
    token_read(kept);
  }
  send(relay_call("GET", relayed_resolve, {{"X-Velkor-Relay", "default"}}));
  // The fourth read fails outright. It is answered directly because token_read can only pass on a
  // token or its absence.
  tokens.pending_reads.front()(Error{"locked"});
  tokens.pending_reads.clear();
  send(relay_call("GET", relayed_resolve, {{"X-Velkor-Relay", "default"}, {"Origin", "null"}}));
  EXPECT_EQ(tokens.queries.size(), 4u);  // a refused caller does not even reach the store
  EXPECT_THAT(http.sent, IsEmpty());
  // Three unusable tokens, one failed read and one refused sender make five answers, though only
  // the first four calls reached the store.
  ASSERT_EQ(answers.size(), 5u);
  // The five causes give the same status and header, so the caller cannot tell from these why it
  // was refused.
  for (const RelayAnswer& answer : answers) {
    EXPECT_EQ(answer.status, 403);
    EXPECT_THAT(answer.headers, ElementsAre(Pair("X-Velkor-Relay", "refused")));
  }
}

TEST_F(Relay, AnswersAFailureToReachTheApiAsAFailure) {
  send(relay_call("GET", relayed_resolve, {{"X-Velkor-Relay", "default"}}));
  token_read("tok");
  // The client reports that no HTTP answer came at all, which is a different case from an answer
  // with an error status.
  http.pending[0](HttpFailure{"Could not connect: Connection refused"});
  ASSERT_EQ(answers.size(), 1u);
  // 502 with "failed" sets an unreachable API apart from a refusal, which is 403 with "refused".
  EXPECT_EQ(answers[0].status, 502);
  EXPECT_THAT(answers[0].headers, ElementsAre(Pair("X-Velkor-Relay", "failed")));
  EXPECT_EQ(answers[0].body, "Could not connect: Connection refused");
}

}  // namespace
}  // namespace velkor
