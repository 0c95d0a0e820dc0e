// The host's driving, once for every platform: what a backend is asked to do as the document loads, talks, takes
// later starts and stops answering, through a backend that records its primitives on a clock the test moves.
#include "portable/host_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "scripted_services.h"

namespace velkor {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const PermissionSet every_operation{
    .window_label = "main",
    .granted = {HostOperation::Minimize, HostOperation::IsMaximized, HostOperation::Maximize, HostOperation::Unmaximize,
                HostOperation::ReadToken, HostOperation::StoreToken, HostOperation::TakeLaunchRequest,
                HostOperation::SaveStagePicture, HostOperation::CopyStagePicture, HostOperation::ReportViewState},
};
const Origin driven_app{"velkor", "app"};
constexpr std::string_view app_page = "velkor://app/";

class RecordingHost final : public HostDriver {
 public:
  explicit RecordingHost(LaunchRequest start)
      : HostDriver(every_operation, driven_app, std::move(start), [this] { return now; }) {}

  std::vector<std::string> calls;  // loads, bringing forward and stops, in order
  int pings = 0;
  bool warning = false;         // whether the warning shows
  std::vector<json> pushed;     // later starts, as the document reads them, and "tokens changed"
  std::optional<Moment> timer;  // the delay last asked for
  bool content_to_stop = true;  // whether stopping finds a process
  Moment now{1000};

 private:
  void load_app_impl() override { calls.push_back("load"); }
  void push_launch_impl(const std::string& launch) override { pushed.push_back(json::parse(launch)); }
  void push_tokens_changed_impl() override { pushed.push_back("tokens changed"); }
  void bring_to_front_impl() override { calls.push_back("front"); }
  void ping_impl() override { ++pings; }
  bool stop_content_impl() override {
    calls.push_back("stop");
    return content_to_stop;
  }
  void show_warning_impl(bool shown) override {
    EXPECT_NE(shown, warning) << "told twice";
    warning = shown;
  }
  void set_timer_impl(std::optional<Moment> delay) override { timer = delay; }
};

class Driver : public ::testing::Test {
 protected:
  void SetUp() override { host.start({window, tokens, pictures}); }

  // What the document sends, from `sender` while the view shows `shown`; the answer as the document reads it.
  json send(const json& request, std::string_view sender = app_page, std::string_view shown = app_page) {
    json answer;
    host.message(sender, shown, request.dump(), [&answer](std::string text) { answer = json::parse(text); });
    return answer;
  }
  json take_launch_request() { return send({{"id", 9}, {"method", "takeLaunchRequest"}, {"params", json::object()}}); }

  RecordingWindow window;
  ScriptedTokenStore tokens;
  ScriptedPictures pictures;
  RecordingHost host{{"abc:0", std::nullopt}};
};

TEST_F(Driver, StartsByLoadingTheDocumentAndPingsItsContentWhenTheTimerFires) {
  EXPECT_THAT(host.calls, ElementsAre("load"));
  EXPECT_EQ(host.pings, 0);
  ASSERT_TRUE(host.timer);
  host.now += *host.timer;
  host.timer_fired();
  EXPECT_EQ(host.pings, 1);
  host.ping_answered();
  EXPECT_THAT(host.calls, ElementsAre("load"));
  EXPECT_FALSE(host.warning);
  EXPECT_TRUE(host.timer);
}

TEST_F(Driver, HandsLaterStartsToTheDocumentInOrderOnceItListensAndBringsTheWindowForward) {
  host.launch({"later:1", std::nullopt});
  host.launch({std::nullopt, "https://api.example"});
  host.launch({});  // a bare start only brings the window forward
  EXPECT_THAT(host.pushed, IsEmpty());
  EXPECT_THAT(host.calls, ElementsAre("load", "front", "front", "front"));

  json first = take_launch_request();
  EXPECT_EQ(first["result"]["input"], "abc:0");
  ASSERT_EQ(host.pushed.size(), 2u);
  EXPECT_EQ(host.pushed[0]["input"], "later:1");
  EXPECT_EQ(host.pushed[1]["apiBaseUrl"], "https://api.example");

  host.launch({"later:2", std::nullopt});
  ASSERT_EQ(host.pushed.size(), 3u);
  EXPECT_EQ(host.pushed[2]["input"], "later:2");
}

TEST_F(Driver, CarriesOutOnlyTheMessagesOfTheAppsDocumentWhileItIsShown) {
  const json minimize = {{"id", 1}, {"method", "minimize"}, {"params", {{"window", "main"}}}};
  const json refused = {{"id", nullptr}, {"ok", false}, {"error", "not the app's document"}};
  EXPECT_EQ(send(minimize, "https://api.example/"), refused);
  EXPECT_EQ(send(minimize, app_page, "https://api.example/"), refused);
  EXPECT_THAT(window.calls, IsEmpty());

  EXPECT_EQ(send(minimize), (json{{"id", 1}, {"ok", true}, {"result", nullptr}}));
  EXPECT_THAT(window.calls, ElementsAre("minimize"));
}

// The document remembers which APIs the relay refused for want of a token; whatever store went through the bridge,
// it hears that the tokens may have changed before the store's answer, and a read changes nothing.
TEST_F(Driver, TellsTheDocumentAfterEveryStoreOfATokenBeforeItsAnswer) {
  std::vector<json> answers;
  const auto store = [&](const json& params, int id) {
    host.message(app_page, app_page, json{{"id", id}, {"method", "storeToken"}, {"params", params}}.dump(),
                 [&](std::string text) {
                   answers.push_back(json::parse(text));
                   answers.back()["pushed before"] = host.pushed.size();
                 });
  };
  store({{"token", "abc"}, {"origin", "https://a.example"}}, 1);
  store({{"token", nullptr}}, 2);
  host.message(
      app_page, app_page,
      json{{"id", 3}, {"method", "readToken"}, {"params", {{"origin", "https://a.example"}, {"saved", true}}}}.dump(),
      [](std::string) {});
  EXPECT_THAT(host.pushed, IsEmpty());

  ASSERT_EQ(tokens.pending_stores.size(), 2u);
  tokens.pending_stores[0](success());
  tokens.pending_stores[1](Error{"keyring locked"});  // a store that failed may still have removed tokens
  tokens.pending_reads.at(0)(std::optional<std::string>("abc"));
  EXPECT_THAT(host.pushed, ElementsAre("tokens changed", "tokens changed"));
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["pushed before"], 1);
  EXPECT_EQ(answers[1]["pushed before"], 2);
  EXPECT_EQ(answers[1]["ok"], false);
}

TEST(DriverBeforeStart, RefusesMessagesItHasNoServicesFor) {
  RecordingHost host{{}};
  json answer;
  host.message(app_page, app_page, R"({"id":1,"method":"minimize","params":{"window":"main"}})",
               [&answer](std::string text) { answer = json::parse(text); });
  EXPECT_EQ(answer["ok"], false);
  EXPECT_THAT(host.calls, IsEmpty());
}

// The restarted document is told what happened, and later starts wait until it listens.
TEST_F(Driver, StopsUnresponsiveContentWhenTheUserSaysSoAndRestartsTheDocument) {
  take_launch_request();
  send({{"id", 2}, {"method", "reportViewState"}, {"params", {{"input", "abc:0"}, {"infoShown", true}}}});
  host.calls.clear();

  host.content_responsive(false);
  EXPECT_TRUE(host.warning);
  EXPECT_THAT(host.calls, IsEmpty());
  host.warning_answered(NotRespondingChoice::Stop);
  EXPECT_THAT(host.calls, ElementsAre("stop"));
  host.content_ended(ProcessEnd::Stopped);
  EXPECT_THAT(host.calls, ElementsAre("stop", "load"));
  EXPECT_FALSE(host.warning);

  host.launch({"later:3", std::nullopt});
  EXPECT_THAT(host.pushed, IsEmpty());
  json restarted = take_launch_request();
  EXPECT_EQ(restarted["result"]["input"], nullptr);
  EXPECT_EQ(restarted["result"]["restart"]["input"], "abc:0");
  ASSERT_EQ(host.pushed.size(), 1u);
  EXPECT_EQ(host.pushed[0]["input"], "later:3");
}

TEST_F(Driver, RestartsAtOnceWhenThereWasNoProcessToStopAndWhenTheProcessEndsOnItsOwn) {
  host.content_to_stop = false;
  host.content_responsive(false);
  host.warning_answered(NotRespondingChoice::Stop);
  EXPECT_THAT(host.calls, ElementsAre("load", "stop", "load"));
  EXPECT_FALSE(host.warning);

  host.calls.clear();
  host.now += std::chrono::minutes(1);
  host.content_ended(ProcessEnd::Crashed);
  EXPECT_THAT(host.calls, ElementsAre("load"));
}

TEST_F(Driver, WaitHidesTheWarningAndKeepsTheContent) {
  host.content_responsive(false);
  EXPECT_TRUE(host.warning);
  host.warning_answered(NotRespondingChoice::Wait);
  EXPECT_FALSE(host.warning);
  EXPECT_THAT(host.calls, ElementsAre("load"));
}

}  // namespace
}  // namespace velkor
