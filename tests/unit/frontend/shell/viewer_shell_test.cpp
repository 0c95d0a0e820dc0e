#include <gtest/gtest.h>

#include "shell/shell_fixture.h"
#include "shell/stage_size.h"

using namespace velkor;
using testkit::ShellTest;

TEST_F(ShellTest, StartsEmptyWithReloadDisabled) {
  start();
  EXPECT_TRUE(app.dom.first_by_class("viewer-empty"));
  EXPECT_TRUE(app.dom.attribute(button("Reload"), "disabled"));
  EXPECT_TRUE(app.dom.has_class(button("Toggle content info"), "is-active"));
  EXPECT_TRUE(app.dom.has_class(app.dom.first_by_tag("main"), "has-info"));
  EXPECT_TRUE(app.transport.requests().empty());
}

TEST_F(ShellTest, WhitespaceSubmitsNothingAndSameInputRebuildsTheController) {
  start();
  submit("   ");
  EXPECT_TRUE(app.dom.first_by_class("viewer-empty"));

  submit("  tx:0 ");
  EXPECT_EQ(app.transport.urls().back(), "https://velkor.io/api/viewer-api/viewer/resolve?input=tx%3A0");
  EXPECT_EQ(std::get<std::string>(*app.dom.property(search_input(), "value")), "  tx:0 ");
  EXPECT_FALSE(app.dom.attribute(button("Reload"), "disabled"));
  app.transport.respond(0, 200,
                        R"({"ok":true,"kind":"utxo","contents":[{"id":"a","offset":0},{"id":"b","offset":null}]})");
  app.flush();
  EXPECT_EQ(offset_rows(), (std::vector<std::string>{"Offset 0a", "Offset —b"}));

  submit("tx:0");  // the offset list goes until the new controller reports
  EXPECT_EQ(app.transport.requests().size(), 2u);
  EXPECT_TRUE(offset_rows().empty());

  app.dom.click(button("Reload"));  // keeps the record until the new controller reports
  app.flush();
  EXPECT_EQ(app.transport.requests().size(), 3u);
  app.transport.respond(1, 200, R"({"ok":true,"id":"late"})");  // the replaced controller's answer
  app.flush();
  EXPECT_TRUE(offset_rows().empty());
}

TEST(StageSize, FollowsTheViewportAndThePanel) {
  EXPECT_EQ(shell::stage_size({1200, 800}, true), 650);
  EXPECT_EQ(shell::stage_size({1200, 800}, false), 650);
  EXPECT_EQ(shell::stage_size({900, 1000}, true), 470);
  EXPECT_EQ(shell::stage_size({900, 1000}, false), 840);
  EXPECT_EQ(shell::stage_size({500, 400}, true), 280);
  EXPECT_EQ(shell::stage_size({500, 400}, false), 280);
}

TEST_F(ShellTest, StageSizeReachesTheControllerOnResizeAndPanelToggle) {
  app.window.size = {1000, 1200};
  start();
  submit("x");
  auto state_width = [&] { return app.dom.style(app.dom.first_by_class("velkor-viewer-state"), "width"); };
  EXPECT_EQ(state_width(), "570px");
  app.dom.click(button("Toggle content info"));
  app.flush();
  EXPECT_EQ(state_width(), "940px");
  EXPECT_FALSE(app.dom.first_by_class("viewer-info-panel"));
  app.window.resize(700, 600);
  app.flush();
  EXPECT_EQ(state_width(), "450px");
}

TEST_F(ShellTest, RestoresTheApiSettings) {
  struct Case {
    std::optional<std::string> provider, base;
    const char* api_provider;
    const char* api_base;
  } cases[] = {
      {"custom", "http://127.0.0.1:9/p", "custom", "http://127.0.0.1:9/p"},
      {"custom", std::nullopt, "velkor", "https://velkor.io"},
      {"custom", "", "velkor", "https://velkor.io"},
      {"Custom", "http://x", "velkor", "https://velkor.io"},
      {std::nullopt, "http://x", "velkor", "https://velkor.io"},
  };
  for (const auto& c : cases) {
    testkit::TestApp fresh;
    if (c.provider) fresh.storage.set("velkor:viewer-api-provider", *c.provider);
    if (c.base) fresh.storage.set("velkor:viewer-api-base-url", *c.base);
    fresh.render(ui::view<shell::ViewerShell>({}));
    EXPECT_EQ(fresh.api.getSettings().provider, c.api_provider);
    EXPECT_EQ(fresh.api.getSettings().baseUrl, c.api_base);
    EXPECT_EQ(fresh.api.getSettings().token, "");
  }
}

TEST_F(ShellTest, MovesALegacyTokenIntoTheHostOnlyWhenStored) {
  app.storage.set("velkor:viewer-api-token", "legacy");
  start();
  EXPECT_EQ(app.host.stored_token, "legacy");
  EXPECT_FALSE(app.storage.get("velkor:viewer-api-token"));
  EXPECT_EQ(app.host.calls, (std::vector<std::string>{"storeToken", "readToken"}));

  testkit::TestApp failing;
  failing.host.fail_token_operations = true;
  failing.storage.set("velkor:viewer-api-token", "legacy");
  failing.render(ui::view<shell::ViewerShell>({}));
  EXPECT_EQ(failing.storage.get("velkor:viewer-api-token"), "legacy");
}

TEST_F(ShellTest, MaximizeAsksTheHostFirst) {
  start();
  app.host.maximized = true;  // maximised by the title bar
  app.dom.click(button("Maximize"));
  app.flush();
  EXPECT_EQ(app.host.calls.back(), "unmaximize");
  EXPECT_FALSE(app.host.maximized);
  EXPECT_TRUE(button("Maximize"));  // our belief: it was not maximised, now it is not

  app.dom.click(button("Maximize"));
  app.flush();
  EXPECT_TRUE(app.host.maximized);
  ASSERT_TRUE(button("Restore"));
  EXPECT_EQ(app.dom.text_content(button("Restore")), "▣");
}

TEST_F(ShellTest, WindowButtonsOutsideTheHostOnlyLog) {
  app.host.available = false;
  start();
  app.dom.click(button("Minimize"));
  app.dom.click(button("Maximize"));
  app.flush();
  ASSERT_EQ(app.window.console_errors.size(), 2u);
  EXPECT_EQ(app.window.console_errors[0].rfind("Unable to minimize window", 0), 0u);
  EXPECT_EQ(app.window.console_errors[1].rfind("Unable to toggle maximize state", 0), 0u);
  EXPECT_TRUE(button("Maximize"));
}
