// The shell of a document the host restarted after its content failed.
#include "shell/shell_fixture.h"

using namespace velkor;
using testkit::ShellStartTest;
using testkit::ShellTest;

namespace {

const char* const stopped_notice = "The content of abc:0 stopped responding and was stopped.";

struct RestartTest : ShellStartTest {
  ui::NodeId notice() { return app.dom.first_by_class("viewer-restart-notice"); }
};

}  // namespace

TEST_P(RestartTest, ShowsTheNoticeAndPutsTheInputBackFocusedWithoutViewingIt) {
  app.storage.set("velkor:recent-inputs", R"(["abc:0","def:1"])");
  app.host.start_launch = {std::nullopt, std::nullopt, platform::Restart{stopped_notice, "abc:0", true}};
  start();

  ASSERT_TRUE(notice());
  EXPECT_EQ(app.dom.text_content(notice()), stopped_notice);
  EXPECT_EQ(app.dom.attribute(notice(), "role"), "alert");
  EXPECT_FALSE(app.dom.first_by_class("viewer-empty"));
  EXPECT_EQ(search_value(), "abc:0");
  EXPECT_EQ(app.dom.focused(), search_input());
  EXPECT_TRUE(app.dom.attribute(button("Reload"), "disabled"));
  EXPECT_TRUE(app.transport.requests().empty());
  EXPECT_EQ(app.storage.get("velkor:recent-inputs"), R"(["abc:0","def:1"])");

  // Viewing it again is the user's choice; the notice goes with it.
  testkit::submit(app.dom, app.dom.first_by_class("viewer-search"));
  app.flush();
  EXPECT_FALSE(notice());
  EXPECT_EQ(app.transport.urls(),
            (std::vector<std::string>{"https://velkor.io/api/viewer-api/viewer/resolve?input=abc%3A0"}));
}

INSTANTIATE_TEST_SUITE_P(BothStarts, RestartTest,
                         ::testing::Values(testkit::Start::Fresh, testkit::Start::OverFirstView));

struct KeptCase {
  bool info_shown;
  std::optional<std::string> input;
  std::optional<std::string> run_provider;  // given to this run on the command line
  const char* expected_request;
};

struct RestartKeepsTest : ShellTest, ::testing::WithParamInterface<KeptCase> {};

TEST_P(RestartKeepsTest, ThePanelTheProviderAndTheStoredSettingsAreAsTheyWere) {
  const KeptCase& c = GetParam();
  app.storage.set("velkor:viewer-api-provider", "custom");
  app.storage.set("velkor:viewer-api-base-url", "http://127.0.0.1:9/p");
  app.host.start_launch = {
      std::nullopt, c.run_provider,
      platform::Restart{"The view stopped unexpectedly and was restarted.", c.input, c.info_shown}};
  start();
  EXPECT_EQ(static_cast<bool>(app.dom.first_by_class("viewer-info-panel")), c.info_shown);
  EXPECT_EQ(app.dom.has_class(button("Toggle content info"), "is-active"), c.info_shown);
  EXPECT_EQ(search_value(), c.input.value_or(""));
  EXPECT_TRUE(app.transport.requests().empty());

  submit("x");
  EXPECT_EQ(app.transport.urls(), (std::vector<std::string>{c.expected_request}));
  EXPECT_EQ(static_cast<bool>(app.dom.first_by_class("viewer-info-panel")), c.info_shown);
  EXPECT_EQ(app.host.view_reports.back(), std::string("x|") + (c.info_shown ? "info" : "no info"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestartKeepsTest,
    ::testing::Values(KeptCase{false, "abc:0", std::nullopt, "http://127.0.0.1:9/p/api/viewer/resolve?input=x"},
                      KeptCase{true, std::nullopt, std::nullopt, "http://127.0.0.1:9/p/api/viewer/resolve?input=x"},
                      KeptCase{false, std::nullopt, "https://api.example.org",
                               "https://api.example.org/api/viewer/resolve?input=x"}));

TEST_F(ShellTest, TellsTheHostWhatTheStageShowsAndWhetherThePanelDoes) {
  start();
  submit(" abc:0 ");
  click(app.dom, button("Toggle content info"));
  app.flush();
  click(app.dom, button("Reload"));  // the same input: nothing new to tell
  app.flush();
  submit("def:1");
  EXPECT_EQ(app.host.view_reports,
            (std::vector<std::string>{"none|info", "abc:0|info", "abc:0|no info", "def:1|no info"}));
}

TEST_F(ShellTest, ALaunchWithoutARestartShowsNoNotice) {
  app.host.start_launch = {std::nullopt, "http://127.0.0.1:8787", std::nullopt};
  start();
  EXPECT_FALSE(app.dom.first_by_class("viewer-restart-notice"));
  EXPECT_TRUE(app.dom.first_by_class("viewer-empty"));
  EXPECT_EQ(app.dom.focused(), 0u);
}
