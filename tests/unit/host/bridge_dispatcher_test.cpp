/*
 * Drives the host's side of the bridge with JSON requests and checks both the effect on each
 * service and the answer that the document gets. Window operations answer at once, while token and
 * picture operations answer when the scripted service completes, matched by request id. Launch
 * requests depend on order: the document must take the first one before later ones are pushed to
 * it. The later tests encode requests and decode answers with the document's own protocol code, so
 * that the two sides cannot drift apart.
 */
#include "portable/bridge_dispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "scripted_services.h"

namespace velkor {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Dispatcher : public ::testing::Test {
 protected:
  // Parsing each answer here also checks it: text that is not valid JSON would throw and fail the
  // test.
  void send(const json& request) {
    dispatcher.handle(request.dump(), [this](std::string text) { answers.push_back(json::parse(text)); });
  }

  PermissionSet permissions{
      .window_label = "main",
      .granted = {HostOperation::Minimize, HostOperation::IsMaximized, HostOperation::Maximize,
                  HostOperation::Unmaximize, HostOperation::ReadToken, HostOperation::StoreToken,
                  HostOperation::TakeLaunchRequest, HostOperation::SaveStagePicture, HostOperation::CopyStagePicture,
                  HostOperation::ReportViewState},
  };
  RecordingWindow window;
  ScriptedTokenStore tokens;
  std::vector<json> pushed;  // launches pushed to the document, as it reads them
  // The queue starts with the first start's request. Its callback writes to `pushed`, which is
  // therefore declared before it.
  LaunchQueue launches{{"abc:0", "http://127.0.0.1:8787"},
                       [this](const LaunchRequest& later) { pushed.push_back(json::parse(launch_text(later))); }};
  ScriptedPictures pictures;
  ContentWatchdog content;
  // Declared after the permissions and services it is given, so that they exist when it is built.
  BridgeDispatcher dispatcher{permissions, {window, tokens, launches, pictures, content}};
  std::vector<json> answers;

  // Sends what the document sends for `Op`.
  template <class Op>
  void ask(const typename Op::Params& params) {
    // Remembered for the end of the round-trip test, which compares these names with the full list
    // of operations.
    asked.insert(Op::method);
    send(protocol::request_json<Op>(next_id++, params));
  }
  // The last answer as the document reads it.
  template <class Op>
  ErrorOr<typename Op::Reply, protocol::HostFailure> reply() {
    // ASSERT cannot be used in a function that returns a value, so an absent answer is noted here
    // and an empty object is read in its place.
    EXPECT_FALSE(answers.empty());
    return protocol::read_answer<Op>(answers.empty() ? json::object() : answers.back());
  }
  int next_id = 1;
  std::set<std::string_view> asked;
};

// The default label is the one that holds the permissions; another label gets the request refused.
json window_request(int id, const char* method, const char* label = "main") {
  return {{"id", id}, {"method", method}, {"params", {{"window", label}}}};
}

TEST_F(Dispatcher, ActsOnTheWindowAndAnswersAtOnce) {
  send(window_request(1, "maximize"));
  send(window_request(2, "isMaximized"));
  send(window_request(3, "unmaximize"));
  send(window_request(4, "isMaximized"));
  send(window_request(5, "minimize"));

  // The queries for the state do not show up among the calls, as they change nothing.
  EXPECT_THAT(window.calls, ElementsAre("maximize", "unmaximize", "minimize"));
  ASSERT_EQ(answers.size(), 5u);
  // An operation without a result answers with null, so "result" is present in each successful
  // answer.
  EXPECT_EQ(answers[0], (json{{"id", 1}, {"ok", true}, {"result", nullptr}}));
  EXPECT_EQ(answers[1], (json{{"id", 2}, {"ok", true}, {"result", true}}));
  EXPECT_EQ(answers[3], (json{{"id", 4}, {"ok", true}, {"result", false}}));
  EXPECT_EQ(answers[4], (json{{"id", 5}, {"ok", true}, {"result", nullptr}}));
}

// One request for each kind of refusal: a window without permissions, an unknown method, a token
// of the wrong type, an area of zero width, and text that is no JSON. Each must be turned down
// before a service is called.
TEST_F(Dispatcher, RefusedRequestsTouchNothing) {
  send(window_request(1, "minimize", "settings"));
  send({{"id", 2}, {"method", "close"}, {"params", {{"window", "main"}}}});
  send({{"id", 3}, {"method", "storeToken"}, {"params", {{"token", 42}}}});
  send({{"id", 4},
        {"method", "copyStagePicture"},
        {"params", {{"window", "main"}, {"x", 0}, {"y", 0}, {"width", 0}, {"height", 10}}}});
  dispatcher.handle("{broken", [this](std::string text) { answers.push_back(json::parse(text)); });

  EXPECT_THAT(window.calls, IsEmpty());
  EXPECT_THAT(tokens.stored, IsEmpty());
  EXPECT_THAT(tokens.pending_reads, IsEmpty());
  EXPECT_THAT(pictures.copies, IsEmpty());
  ASSERT_EQ(answers.size(), 5u);
  // The id can be read from the first four requests and is returned with the refusal. The broken
  // text has none, so its answer carries null.
  const json expected_ids[] = {1, 2, 3, 4, nullptr};
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i]["id"], expected_ids[i]);
    EXPECT_EQ(answers[i]["ok"], false);
    EXPECT_TRUE(answers[i]["error"].is_string());
    // An answer has either a result or an error, never both.
    EXPECT_FALSE(answers[i].contains("result"));
  }
}

json read_request(int id, const char* origin, bool saved) {
  return {{"id", id}, {"method", "readToken"}, {"params", {{"origin", origin}, {"saved", saved}}}};
}

TEST_F(Dispatcher, AnswersTokenReadsWhenTheStoreCompletes) {
  // The upper-case host and the default port are brought to one spelling, so this asks for the
  // same origin as the third request. The two differ only in the "saved" flag.
  send(read_request(1, "https://API.example.org:443", true));
  send(read_request(2, "http://127.0.0.1:8787", false));
  send(read_request(3, "https://api.example.org", false));
  ASSERT_EQ(tokens.pending_reads.size(), 3u);
  // The store is asked for each provider's token, its origin in one spelling.
  EXPECT_THAT(tokens.queries,
              ElementsAre("https://api.example.org saved", "http://127.0.0.1:8787", "https://api.example.org"));
  EXPECT_THAT(answers, IsEmpty());

  // Completions arrive in any order; each answer keeps its own id.
  tokens.pending_reads[2](Error{"The name org.freedesktop.secrets was not provided"});
  tokens.pending_reads[0](std::optional<std::string>("tok-123"));
  tokens.pending_reads[1](std::optional<std::string>());

  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0],
            (json{{"id", 3}, {"ok", false}, {"error", "The name org.freedesktop.secrets was not provided"}}));
  // No token is a success with a null result, whereas a store that could not be read is a failure
  // with its reason.
  EXPECT_EQ(answers[1], (json{{"id", 1}, {"ok", true}, {"result", "tok-123"}}));
  EXPECT_EQ(answers[2], (json{{"id", 2}, {"ok", true}, {"result", nullptr}}));
}

TEST_F(Dispatcher, StoresAndRemovesTheToken) {
  send({{"id", 1},
        {"method", "storeToken"},
        {"params", {{"token", "new-token"}, {"origin", "HTTPS://api.example.org"}}}});
  // A null token asks for removal and needs no origin.
  send({{"id", 2}, {"method", "storeToken"}, {"params", {{"token", nullptr}}}});
  EXPECT_THAT(tokens.stored,
              ElementsAre(std::optional<BoundToken>({"new-token", "https://api.example.org"}), std::nullopt));
  EXPECT_THAT(answers, IsEmpty());

  // The answers wait for the store, so the document does not hear of success before the write is
  // done.
  tokens.pending_stores[0](success());
  tokens.pending_stores[1](Error{"Cannot create an item in a locked collection"});
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], (json{{"id", 1}, {"ok", true}, {"result", nullptr}}));
  EXPECT_EQ(answers[1], (json{{"id", 2}, {"ok", false}, {"error", "Cannot create an item in a locked collection"}}));
}

TEST_F(Dispatcher, AnswersWithValidJsonWhateverTheStoredTokenHolds) {
  send(read_request(1, "https://api.example.org", true));
  // These bytes are not valid UTF-8, which JSON text must be. Writing them unchanged, or failing
  // on them, would leave the document without an answer it can read.
  tokens.pending_reads[0](std::optional<std::string>("bad\xff\xfe utf-8 \"quoted\""));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]["ok"], true);
  EXPECT_TRUE(answers[0]["result"].is_string());
}

TEST_F(Dispatcher, HandsTheStartsRequestOverOnceThenPushesLaterOnesAfterIt) {
  launches.arrive({"later:1", std::nullopt});  // a second start before the document took the first
  EXPECT_THAT(pushed, IsEmpty());

  send({{"id", 1}, {"method", "takeLaunchRequest"}, {"params", json::object()}});
  ASSERT_EQ(answers.size(), 1u);
  // The first start's request is the result even though a second start has already arrived; the
  // waiting one is pushed only after this.
  EXPECT_EQ(answers[0],
            (json{{"id", 1},
                  {"ok", true},
                  {"result", {{"input", "abc:0"}, {"apiBaseUrl", "http://127.0.0.1:8787"}, {"restart", nullptr}}}}));
  EXPECT_THAT(pushed, ElementsAre(json{{"input", "later:1"}, {"apiBaseUrl", nullptr}, {"restart", nullptr}}));

  // A later start's provider goes to the document, which asks the user; it never becomes the run's.
  launches.arrive({std::nullopt, "https://api.example.org"});
  // Once the document has taken its request, a later one is pushed as soon as it arrives.
  EXPECT_EQ(pushed.back(), (json{{"input", nullptr}, {"apiBaseUrl", "https://api.example.org"}, {"restart", nullptr}}));
  EXPECT_EQ(pushed.size(), 2u);

  // A document loaded again gets no input a second time, but the first start's provider still.
  send({{"id", 2}, {"method", "takeLaunchRequest"}, {"params", json::object()}});
  // The input is used up by the first take, but the provider belongs to the whole run and is
  // handed over each time.
  EXPECT_EQ(answers[1]["result"],
            (json{{"input", nullptr}, {"apiBaseUrl", "http://127.0.0.1:8787"}, {"restart", nullptr}}));
}

// The order matters: the document reports what it shows, the process ends, the queue is told of
// the reload, and the new document then takes its request together with the notice.
TEST_F(Dispatcher, ADocumentRestartedAfterAFailureHearsWhatHappenedOnceAndLaterStartsWaitForIt) {
  send({{"id", 1}, {"method", "takeLaunchRequest"}, {"params", json::object()}});
  // The watchdog keeps this last reported state, which is what the restarted document gets back.
  send({{"id", 2}, {"method", "reportViewState"}, {"params", {{"input", "abc:0"}, {"infoShown", false}}}});
  EXPECT_EQ(answers[1], (json{{"id", 2}, {"ok", true}, {"result", nullptr}}));

  EXPECT_TRUE(content.process_ended(ProcessEnd::MemoryLimit, Moment{60000}).restart_document);
  // Puts the queue back to waiting. Without this the next start would be pushed to a document that
  // is not there yet and be lost.
  launches.reloading();
  launches.arrive({"later:1", std::nullopt});
  EXPECT_THAT(pushed, IsEmpty());  // the new document does not listen yet

  send({{"id", 3}, {"method", "takeLaunchRequest"}, {"params", json::object()}});
  // The top-level input stays null because the first document took it; what was on view returns
  // inside "restart". The notice sets the input between Unicode isolate marks, so that its writing
  // direction cannot disturb the sentence around it.
  EXPECT_EQ(answers[2]["result"],
            (json{{"input", nullptr},
                  {"apiBaseUrl", "http://127.0.0.1:8787"},
                  {"restart",
                   {{"notice", "The content of \u2068abc:0\u2069 used too much memory and was stopped."},
                    {"input", "abc:0"},
                    {"infoShown", false}}}}));
  EXPECT_THAT(pushed, ElementsAre(json{{"input", "later:1"}, {"apiBaseUrl", nullptr}, {"restart", nullptr}}));

  // Loaded once more, by the document itself: nothing happened this time.
  send({{"id", 4}, {"method", "takeLaunchRequest"}, {"params", json::object()}});
  // Taking the request also uses up the notice, so a plain reload does not report the old failure
  // again.
  EXPECT_EQ(answers[3]["result"]["restart"], nullptr);
}

TEST_F(Dispatcher, SavesPicturesUnderASafeNameAndAnswersWithThePathOrNull) {
  json area{{"window", "main"}, {"x", 10}, {"y", 20.5}, {"width", 300}, {"height", 301}};
  // Only saving needs a name; copying sends the bare area.
  json named = area;
  named["name"] = "txid:0/../x";
  send({{"id", 1}, {"method", "saveStagePicture"}, {"params", named}});
  send({{"id", 2}, {"method", "saveStagePicture"}, {"params", named}});
  send({{"id", 3}, {"method", "saveStagePicture"}, {"params", named}});
  send({{"id", 4}, {"method", "copyStagePicture"}, {"params", area}});
  ASSERT_EQ(pictures.saves.size(), 3u);
  EXPECT_EQ(pictures.saves[0].first, (StageRect{10, 20.5, 300, 301}));
  // The colon and both slashes become "-" while the dots stay, so the ".." that is left is part of
  // one file name and no longer a step up in a path.
  EXPECT_EQ(pictures.saves[0].second, "txid-0-..-x.png");
  ASSERT_EQ(pictures.copies.size(), 1u);
  EXPECT_EQ(pictures.copies[0], (StageRect{10, 20.5, 300, 301}));
  EXPECT_THAT(answers, IsEmpty());

  pictures.pending_saves[0](std::optional<std::string>("/home/u/Pictures/txid-0.png"));
  // A cancelled save is not an error: the answer is ok with a null result.
  pictures.pending_saves[1](std::optional<std::string>());  // the user cancelled
  pictures.pending_saves[2](Error{"No space left on device"});
  pictures.pending_copies[0](success());
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0], (json{{"id", 1}, {"ok", true}, {"result", "/home/u/Pictures/txid-0.png"}}));
  EXPECT_EQ(answers[1], (json{{"id", 2}, {"ok", true}, {"result", nullptr}}));
  EXPECT_EQ(answers[2], (json{{"id", 3}, {"ok", false}, {"error", "No space left on device"}}));
  EXPECT_EQ(answers[3], (json{{"id", 4}, {"ok", true}, {"result", nullptr}}));
}

// Each request the document encodes is carried out by the host as meant, and each answer reads back on the
// document's side as the reply the host gave: both sides speak one protocol.
TEST_F(Dispatcher, UnderstandsTheDocumentForEveryOperation) {
  using namespace protocol;
  // The window name alone makes up these parameters; the reply is read from the last answer, so it
  // has to be checked before the next request is sent.
  ask<Maximize>({"main"});
  EXPECT_TRUE(reply<Maximize>().ok());
  ask<IsMaximized>({"main"});
  EXPECT_EQ(reply<IsMaximized>().value(), true);
  ask<Unmaximize>({"main"});
  ask<Minimize>({"main"});
  EXPECT_TRUE(reply<Minimize>().ok());
  EXPECT_THAT(window.calls, ElementsAre("maximize", "unmaximize", "minimize"));

  ask<ReadToken>({"https://api.example.org", true});
  tokens.pending_reads.back()(std::optional<std::string>("tok-1"));
  EXPECT_EQ(reply<ReadToken>().value(), "tok-1");
  EXPECT_EQ(tokens.queries.back(), "https://api.example.org saved");

  ask<StoreToken>({BoundToken{"tok-2", "http://127.0.0.1:8787"}});
  ask<StoreToken>({std::nullopt});
  // Both stores are pending at this point. Each is completed and its reply read in turn, because
  // reply() sees only the latest answer.
  tokens.pending_stores[0](success());
  EXPECT_TRUE(reply<StoreToken>().ok());
  tokens.pending_stores[1](Error{"locked"});
  EXPECT_EQ(reply<StoreToken>().error().description, "locked");
  EXPECT_THAT(tokens.stored, ElementsAre(std::optional<BoundToken>({"tok-2", "http://127.0.0.1:8787"}), std::nullopt));

  ask<TakeLaunchRequest>({});
  EXPECT_EQ(reply<TakeLaunchRequest>().value(),
            (protocol::LaunchRequest{"abc:0", "http://127.0.0.1:8787", std::nullopt}));
  // The request was taken just above, so this one is pushed at once and `pushed` has an entry to
  // decode.
  launches.arrive({"later:1", std::nullopt});
  // Pushed launches do not come as answers with an id, so the document's codec reads them
  // directly.
  auto pushed_launch = Codec<protocol::LaunchRequest>::decode(pushed.back());
  EXPECT_EQ(pushed_launch.value(), (protocol::LaunchRequest{"later:1", std::nullopt, std::nullopt}));

  ask<ReportViewState>({"abc:0", false});
  EXPECT_TRUE(reply<ReportViewState>().ok());
  // A crash leads to a restart as the memory limit does, but its notice is worded differently and
  // leaves out the input.
  EXPECT_TRUE(content.process_ended(ProcessEnd::Crashed, Moment{60000}).restart_document);
  launches.reloading();
  ask<TakeLaunchRequest>({});
  EXPECT_EQ(reply<TakeLaunchRequest>().value().restart,
            (Restart{"The view stopped unexpectedly and was restarted.", "abc:0", false}));

  ask<SaveStagePicture>({"main", {1, 2.5, 30, 40}, "abc:0"});
  pictures.pending_saves.back()(std::optional<std::string>("/home/u/abc-0.png"));
  EXPECT_EQ(reply<SaveStagePicture>().value(), "/home/u/abc-0.png");
  // The extension is added by the host: the name "abc:0" arrives as "abc-0.png".
  EXPECT_EQ(pictures.saves.back(), (std::pair<StageRect, std::string>{{1, 2.5, 30, 40}, "abc-0.png"}));

  ask<CopyStagePicture>({"main", {3, 4, 50, 60}});
  pictures.pending_copies.back()(Error{"snapshot failed"});
  EXPECT_EQ(reply<CopyStagePicture>().error().description, "snapshot failed");
  EXPECT_EQ(pictures.copies.back(), (StageRect{3, 4, 50, 60}));

  std::set<std::string_view> every;
  // Visits the type of each entry in the protocol's list of operations and collects its method
  // name. An operation added to that list makes the next check fail until it gets a round trip
  // above.
  std::apply([&](auto... operation) { (every.insert(decltype(operation)::method), ...); }, Operations{});
  EXPECT_EQ(asked, every) << "an operation without a round trip here";
}

// The document keeps going on an answer it cannot use, with the host's reason or its own.
TEST(ProtocolAnswer, ReadsRefusalsAndOddResultsOnTheDocumentsSide) {
  using namespace protocol;
  // The host's own reason is passed on when there is one; the next case falls back to a general
  // text.
  EXPECT_EQ(read_answer<Minimize>({{"id", 1}, {"ok", false}, {"error", "unknown window"}}).error().description,
            "unknown window");
  EXPECT_EQ(read_answer<Minimize>({{"id", 1}, {"ok", false}}).error().description,
            "The desktop host refused the request");
  // A result of the wrong type is a failure here, since "yes" cannot stand for a window state.
  EXPECT_EQ(read_answer<IsMaximized>({{"id", 1}, {"ok", true}, {"result", "yes"}}).error().description,
            "The desktop host gave no answer");
  // For a token read, a result of the wrong type counts as no token instead of a failure, so the
  // document carries on without one.
  EXPECT_EQ(read_answer<ReadToken>({{"id", 1}, {"ok", true}, {"result", 5}}).value(), std::nullopt);
  // The launch request must be an object. Null is refused, while an object with missing fields is
  // accepted, as the next case shows.
  EXPECT_FALSE(read_answer<TakeLaunchRequest>({{"id", 1}, {"ok", true}, {"result", nullptr}}).ok());
  // The restart is dropped as a whole, its input "a:0" included, which leaves a request equal to
  // an empty one.
  EXPECT_EQ(
      read_answer<TakeLaunchRequest>({{"id", 1}, {"ok", true}, {"result", {{"restart", {{"input", "a:0"}}}}}}).value(),
      protocol::LaunchRequest{});  // a restart without a notice tells nothing
}

}  // namespace
}  // namespace velkor
