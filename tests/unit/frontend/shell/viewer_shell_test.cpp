/*
 * Drives the whole shell against test doubles for storage, window, network and desktop host, and
 * checks what reaches them and the page. A typical test prepares the doubles, starts the shell,
 * acts by click, typing or launch, and flushes before it reads the result. Network requests stay
 * pending until a test answers them, so a request that follows from an answer can be answered only
 * after that answer was flushed. The parameterised tests run once per start mode. Stage size and
 * picture area are also checked directly, without a page.
 */
#include <gtest/gtest.h>

#include "core/js_value.h"
#include "shell/shell_fixture.h"
#include "shell/stage_picture.h"
#include "shell/stage_size.h"

using namespace velkor;

using testkit::ShellStartTest;
using testkit::ShellTest;
using testkit::Start;
using testkit::start_shell;

TEST_P(ShellStartTest, StartsEmptyWithReloadDisabled) {
  start();
  EXPECT_TRUE(app.dom.first_by_class("viewer-empty"));
  EXPECT_TRUE(app.dom.attribute(button("Reload"), "disabled"));
  // The info panel is open from the start, so the button and the main element must agree on it
  // before any input is given.
  EXPECT_TRUE(app.dom.has_class(button("Toggle content info"), "is-active"));
  EXPECT_TRUE(app.dom.has_class(app.dom.first_by_tag("main"), "has-info"));
  EXPECT_TRUE(app.transport.requests().empty());
}

TEST_P(ShellStartTest, WhitespaceSubmitsNothingAndSameInputRebuildsTheController) {
  start();
  submit("   ");
  EXPECT_TRUE(app.dom.first_by_class("viewer-empty"));

  submit("  tx:0 ");
  // The request carries the trimmed input with its colon encoded as %3A, while the field keeps the
  // text exactly as typed, spaces included.
  EXPECT_EQ(app.transport.urls().back(), "https://velkor.io/api/viewer-api/viewer/resolve?input=tx%3A0");
  EXPECT_EQ(std::get<std::string>(*app.dom.property(search_input(), "value")), "  tx:0 ");
  EXPECT_FALSE(app.dom.attribute(button("Reload"), "disabled"));
  app.transport.respond(0, 200,
                        R"({"ok":true,"kind":"utxo","contents":[{"id":"a","offset":0},{"id":"b","offset":null}]})");
  app.flush();
  // A row's text is its offset followed by the id, without a space between the two elements. An
  // entry whose offset is null still gets a row, with a dash for the number.
  EXPECT_EQ(offset_rows(), (std::vector<std::string>{"Offset 0a", "Offset —b"}));

  submit("tx:0");  // the offset list goes until the new controller reports
  EXPECT_EQ(app.transport.requests().size(), 2u);
  EXPECT_TRUE(offset_rows().empty());

  click(app.dom, button("Reload"));  // keeps the record until the new controller reports
  app.flush();
  EXPECT_EQ(app.transport.requests().size(), 3u);
  // Index 1 is the request of the second submit; the reload has since replaced it with index 2. An
  // answer to a replaced controller must change nothing, or a slow reply could overwrite newer
  // content.
  app.transport.respond(1, 200, R"({"ok":true,"id":"late"})");  // the replaced controller's answer
  app.flush();
  EXPECT_TRUE(offset_rows().empty());
}

TEST_F(ShellTest, OffsetListOfALargeOutputHoldsEveryEntryInOrderAndStaysPutWhileTheShellRedraws) {
  start();
  submit("big:0");
  js::Json contents = js::Json::array();
  std::vector<std::string> expected;
  for (int i = 0; i < 400; ++i) {
    const std::string id = "i" + std::to_string(i);
    // One entry in the middle has no offset, to show that it keeps its place: row 6 reads "Offset
    // 60000i6", row 7 "Offset —i7", row 8 "Offset 80000i8".
    const bool unplaced = i == 7;
    contents.push_back({{"id", id}, {"offset", unplaced ? js::Json() : js::Json(i * 10000)}});
    expected.push_back("Offset " + (unplaced ? std::string("—") : std::to_string(i * 10000)) + id);
  }
  app.transport.respond(0, 200, js::Json{{"ok", true}, {"kind", "utxo"}, {"contents", contents}}.dump());
  app.flush();
  ASSERT_EQ(offset_rows(), expected);
  const auto rows = app.dom.by_class("desktop-offset-row");
  for (ui::NodeId row : rows) {
    const ui::NodeId copy = app.dom.first_by_class("viewer-copy-button", row);
    ASSERT_TRUE(copy);
    EXPECT_EQ(app.dom.attribute(copy, "title"), "Copy inscription ID");
  }
  // The last row is the one that would show a list cut short or a button bound to the wrong entry:
  // it has to copy i399.
  click(app.dom, app.dom.first_by_class("viewer-copy-button", rows.back()));
  app.flush();
  EXPECT_EQ(app.window.clipboard, (std::vector<std::string>{"i399"}));

  // The shell redraws (the info panel goes and comes back): the rows are neither rebuilt nor written.
  std::vector<int> writes;
  // Sums the writes to the row and to its first span, taken after the copy click so that only the
  // two panel toggles lie between this count and the next. Equal node ids alone would not reveal a
  // row that was rewritten in place.
  for (ui::NodeId row : rows) writes.push_back(app.dom.writes(row) + app.dom.writes(app.dom.first_by_tag("span", row)));
  click(app.dom, button("Toggle content info"));
  app.flush();
  click(app.dom, button("Toggle content info"));
  app.flush();
  EXPECT_EQ(app.dom.by_class("desktop-offset-row"), rows);
  std::vector<int> after;
  for (ui::NodeId row : rows) after.push_back(app.dom.writes(row) + app.dom.writes(app.dom.first_by_tag("span", row)));
  EXPECT_EQ(after, writes);
}

// The expected sizes fit one rule: the smaller of the width less 60, or less 430 with the panel
// open, and the height less 150, but at least 280. For 900 by 1000 that gives min(470, 850) = 470
// with the panel and min(840, 850) = 840 without it. For 500 by 400 both results fall below the
// floor, so both become 280.
TEST(StageSize, FollowsTheViewportAndThePanel) {
  EXPECT_EQ(shell::stage_size({1200, 800}, true), 650);
  EXPECT_EQ(shell::stage_size({1200, 800}, false), 650);
  EXPECT_EQ(shell::stage_size({900, 1000}, true), 470);
  EXPECT_EQ(shell::stage_size({900, 1000}, false), 840);
  EXPECT_EQ(shell::stage_size({500, 400}, true), 280);
  EXPECT_EQ(shell::stage_size({500, 400}, false), 280);
}

TEST_P(ShellStartTest, StageSizeReachesTheControllerOnResizeAndPanelToggle) {
  // Taller than wide, so the width decides and the panel makes a difference: 1000 - 430 = 570 with
  // it, 1000 - 60 = 940 without it.
  app.window.size = {1000, 1200};
  start();
  submit("x");
  auto state_width = [&] { return app.dom.style(app.dom.first_by_class("velkor-viewer-state"), "width"); };
  EXPECT_EQ(state_width(), "570px");
  click(app.dom, button("Toggle content info"));
  app.flush();
  EXPECT_EQ(state_width(), "940px");
  EXPECT_FALSE(app.dom.first_by_class("viewer-info-panel"));
  // The panel is still closed here, and now the height decides: 600 - 150 = 450 is less than 700 -
  // 60 = 640.
  app.window.resize(700, 600);
  app.flush();
  EXPECT_EQ(state_width(), "450px");
}

// A custom provider takes effect only when the name matches exactly, case included, and a base URL
// is stored with it. Each other combination falls back to the default pair as a whole, so a stored
// base is never used with the default provider.
TEST_P(ShellStartTest, RestoresTheApiSettings) {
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
    // A key without a value is left out of storage altogether, because a missing entry and an
    // empty one are separate cases above.
    if (c.provider) fresh.storage.set("velkor:viewer-api-provider", *c.provider);
    if (c.base) fresh.storage.set("velkor:viewer-api-base-url", *c.base);
    start_shell(fresh, GetParam());
    EXPECT_EQ(fresh.api.getSettings().provider, c.api_provider);
    EXPECT_EQ(fresh.api.getSettings().baseUrl, c.api_base);
    EXPECT_EQ(fresh.api.getSettings().token, "");
    // Incomplete settings fall back silently; the warning is kept for a base URL that is present
    // but refused, as the next test shows.
    EXPECT_TRUE(fresh.window.console_warnings.empty());
  }
}

TEST_F(ShellTest, AStoredBaseUrlThatIsNoWebAddressOfItsOwnIsIgnoredWithAWarning) {
  for (std::string stored : {"javascript:alert(1)//", "data:text/html,<p>x</p>", "velkor://app/", "ftp://x.example",
                             "http://", "http://127.0.0.1:5173/api"}) {
    SCOPED_TRACE(stored);
    testkit::TestApp fresh;
    // Gives the page an origin of its own, which the last address in the list repeats. That
    // address is well formed and is refused only because it points back at the page.
    fresh.address.set_origin("http://127.0.0.1:5173");
    fresh.storage.set("velkor:viewer-api-provider", "custom");
    fresh.storage.set("velkor:viewer-api-base-url", stored);
    fresh.render(ui::view<shell::ViewerShell>({}));
    fresh.flush();
    EXPECT_EQ(fresh.api.getSettings().provider, "velkor");
    EXPECT_EQ(fresh.api.getSettings().baseUrl, "https://velkor.io");
    EXPECT_EQ(fresh.window.console_warnings,
              (std::vector<std::string>{
                  "Ignoring the stored custom provider: Base URL must start with http:// or https://."}));
    // Left stored as it was, and the dialog offers the default provider.
    EXPECT_EQ(fresh.storage.get("velkor:viewer-api-base-url"), stored);
    // The settings button is found by its gear symbol here, not by its label.
    click(fresh.dom, fresh.dom.by_text("\u2699"));
    fresh.flush();
    ui::NodeId select = fresh.dom.first_by_tag("select", fresh.dom.first_by_class("viewer-settings"));
    EXPECT_EQ(std::get<std::string>(*fresh.dom.property(select, "value")), "velkor");
  }
}

TEST_P(ShellStartTest, MovesALegacyTokenIntoTheHostOnlyWhenStored) {
  app.storage.set("velkor:viewer-api-token", "legacy");
  start();
  EXPECT_EQ(app.host.stored_token, "legacy");
  EXPECT_FALSE(app.storage.get("velkor:viewer-api-token"));
  // The order matters: the legacy token is stored before the host's token is read, so the read
  // already returns it, and the launch request is taken last.
  EXPECT_EQ(app.host.calls, (std::vector<std::string>{"storeToken", "readToken", "takeLaunchRequest"}));

  testkit::TestApp failing;
  failing.host.fail_token_operations = true;
  failing.storage.set("velkor:viewer-api-token", "legacy");
  start_shell(failing, GetParam());
  // When the host cannot store the token, the old copy has to stay in storage, since removing it
  // would lose the only one.
  EXPECT_EQ(failing.storage.get("velkor:viewer-api-token"), "legacy");
}

namespace {

// The settings dialog's input of this type ("password", "url", "checkbox").
template <typename Dom>
ui::NodeId settings_input(Dom& dom, const char* type) {
  // Searches inside the dialog only, so that inputs elsewhere in the page, such as the shell's
  // search field, cannot match. The first input of the type wins.
  for (ui::NodeId input : dom.by_tag("input", dom.first_by_class("viewer-settings"))) {
    if (dom.attribute(input, "type") == type) return input;
  }
  // Zero stands for "no node", as in the other lookups, so callers must expect a match before they
  // read a property.
  return ui::NodeId{0};
}

}  // namespace

TEST_P(ShellStartTest, TheStoredTokenFillsTheTokenFieldUnlessTheUserTyped) {
  app.host.stored_token = "kept";
  app.storage.set("velkor:runtime-enabled", "1");
  app.storage.set("velkor:viewer-api-provider", "custom");
  app.storage.set("velkor:viewer-api-base-url", "http://127.0.0.1:9");
  start();
  click(app.dom, button("Settings"));
  app.flush();
  // Looks the input up again on each call instead of holding a node, so it also finds one that a
  // redraw has replaced.
  auto field = [&](const char* type) { return settings_input(app.dom, type); };
  // The dialog gathers its values from two places: the token comes from the host, the address and
  // the runtime switch from storage, where "1" means on.
  EXPECT_EQ(std::get<std::string>(*app.dom.property(field("password"), "value")), "kept");
  EXPECT_EQ(std::get<std::string>(*app.dom.property(field("url"), "value")), "http://127.0.0.1:9");
  EXPECT_EQ(std::get<bool>(*app.dom.property(field("checkbox"), "checked")), true);
}

TEST_P(ShellStartTest, TheStoredTokenLeavesTheFieldWhenTheBaseUrlNamesAnotherOrigin) {
  app.host.stored_token = "tok-A";
  // The host keeps the origin together with the token, and the token belongs to that origin alone.
  // Typing an address of another origin empties the field, so the connection test that follows
  // reaches the new address without an Authorization header.
  app.host.stored_origin = "https://a.example";
  app.storage.set("velkor:viewer-api-provider", "custom");
  app.storage.set("velkor:viewer-api-base-url", "https://a.example");
  start();
  click(app.dom, button("Settings"));
  app.flush();
  auto field = [&](const char* type) { return settings_input(app.dom, type); };
  auto value = [&](const char* type) { return std::get<std::string>(*app.dom.property(field(type), "value")); };
  ASSERT_EQ(value("password"), "tok-A");

  type_into(app.dom, field("url"), "https://b.example");
  app.flush();
  EXPECT_EQ(value("password"), "");
  click(app.dom, app.dom.by_text("Test Connection"));
  app.flush();
  // Finding the text at position 0 makes this a "starts with" check, and the closing slash makes
  // sure that the host name ends there.
  ASSERT_EQ(app.transport.urls().back().rfind("https://b.example/", 0), 0u);
  EXPECT_EQ(platform::header_value(app.transport.requests().back().request.headers, "Authorization"), "");
}

TEST_P(ShellStartTest, TheInfoPanelLoadsTheInscriptionOfTheAddress) {
  const std::string id = std::string(64, 'a') + "i0";
  app.address.set("/", "id=" + id);
  start();
  // The id in the address leads straight to its content-info request; nothing is resolved, as the
  // count of one shows.
  ASSERT_EQ(app.transport.urls().size(), 1u);
  EXPECT_NE(app.transport.urls()[0].find("/content-info/" + id), std::string::npos);
  ui::NodeId panel = app.dom.first_by_class("viewer-info-panel");
  // The request is still unanswered, so the panel must show that it is loading and not the hint
  // meant for an empty input.
  EXPECT_NE(app.dom.by_text("Loading…", panel), 0u);
  EXPECT_EQ(app.dom.by_text("Enter an inscription ID to load metadata.", panel), 0u);
}

// Runs each parameterised test of the suite once per start mode. The lambda names the runs, so a
// failure reads as Starts/ShellStartTest.RestoresTheApiSettings/Fresh and not as a bare index.
INSTANTIATE_TEST_SUITE_P(Starts, ShellStartTest, testing::Values(Start::Fresh, Start::OverFirstView),
                         [](const auto& info) { return info.param == Start::Fresh ? "Fresh" : "OverFirstView"; });

// The first view is drawn by an app with empty storage and the default window size, then adopted
// by one whose settings and size differ. Adoption must keep every node all the same, so what is
// stored may not change the structure of the first drawing. The settings and the legacy token
// still take effect.
TEST(FirstView, IsAdoptedWholeWhateverIsStored) {
  testkit::TestApp build_time;
  build_time.render(ui::view<shell::ViewerShell>({}));
  testkit::TestApp app;
  app.storage.set("velkor:viewer-api-provider", "custom");
  app.storage.set("velkor:viewer-api-base-url", "http://127.0.0.1:9");
  app.storage.set("velkor:runtime-enabled", "1");
  app.storage.set("velkor:viewer-api-token", "legacy");
  app.window.size = {700, 500};
  copied_markup::copy(build_time.dom, build_time.dom.body(), app.dom, app.dom.body());
  std::vector<ui::NodeId> laid = app.dom.all([](ui::NodeId) { return true; });
  // Drops the operations that laying down the copy recorded, so that the log compared below covers
  // the adoption alone.
  app.dom.clear_operations();
  app.root.adopt(ui::view<shell::ViewerShell>({}));
  app.flush();
  EXPECT_EQ(app.dom.all([](ui::NodeId) { return true; }), laid);
  EXPECT_EQ(app.dom.operations(), std::vector<std::string>{}) << "no node made, moved or removed";
  EXPECT_EQ(app.api.getSettings().baseUrl, "http://127.0.0.1:9");
  EXPECT_EQ(app.host.stored_token, "legacy");
}

TEST_P(ShellStartTest, MaximizeAsksTheHostFirst) {
  start();
  app.host.maximized = true;  // maximised by the title bar
  click(app.dom, button("Maximize"));
  app.flush();
  // The click follows the host's real state, not the caption: the window is already maximised, so
  // it is restored although the button says Maximize.
  EXPECT_EQ(app.host.calls.back(), "unmaximize");
  EXPECT_FALSE(app.host.maximized);
  EXPECT_TRUE(button("Maximize"));  // our belief: it was not maximised, now it is not

  click(app.dom, button("Maximize"));
  app.flush();
  EXPECT_TRUE(app.host.maximized);
  ASSERT_TRUE(button("Restore"));
  EXPECT_EQ(app.dom.text_content(button("Restore")), "▣");
}

// Without the host the clicks change nothing but the console: one error each, in click order. The
// checks compare only the beginning of the messages, and the caption stays Maximize because the
// window's state did not change.
TEST_P(ShellStartTest, WindowButtonsOutsideTheHostOnlyLog) {
  app.host.available = false;
  start();
  click(app.dom, button("Minimize"));
  click(app.dom, button("Maximize"));
  app.flush();
  ASSERT_EQ(app.window.console_errors.size(), 2u);
  EXPECT_EQ(app.window.console_errors[0].rfind("Unable to minimize window", 0), 0u);
  EXPECT_EQ(app.window.console_errors[1].rfind("Unable to toggle maximize state", 0), 0u);
  EXPECT_TRUE(button("Maximize"));
}

TEST_F(ShellTest, StartsWithTheHostsLaunchRequestUsingItsProviderForThisRunOnly) {
  app.storage.set("velkor:viewer-api-provider", "velkor");
  app.host.start_launch = {"abc:0", "http://127.0.0.1:8787/p"};
  start();
  // The launch address keeps its path /p, and the request path is appended to it. There is a
  // single request, so the saved provider is not asked first.
  EXPECT_EQ(app.transport.urls(),
            (std::vector<std::string>{"http://127.0.0.1:8787/p/api/viewer/resolve?input=abc%3A0"}));
  EXPECT_EQ(search_value(), "abc:0");
  // The input joins the recent ones; the run's provider is not saved.
  EXPECT_EQ(app.storage.entries(),
            (std::map<std::string, std::string, std::less<>>{{"velkor:recent-inputs", R"(["abc:0"])"},
                                                             {"velkor:viewer-api-provider", "velkor"}}));

  // The settings dialog names the run's provider, but its fields keep the saved ones: a Save stores those.
  click(app.dom, button("Settings"));
  app.flush();
  ui::NodeId dialog = app.dom.first_by_class("viewer-settings");
  const char* note =
      "This window uses the API at http://127.0.0.1:8787/p until it closes; Save stores the values above.";
  EXPECT_NE(app.dom.by_text(note, dialog), 0u);
  ui::NodeId select = app.dom.first_by_tag("select", dialog);
  EXPECT_EQ(std::get<std::string>(*app.dom.property(select, "value")), "velkor");
  // Save ends the run's provider: the saved one applies again, the note goes, and no base URL is
  // stored for the default provider.
  click(app.dom, app.dom.by_text("Save", dialog));
  app.flush();
  EXPECT_EQ(app.storage.get("velkor:viewer-api-provider"), "velkor");
  EXPECT_FALSE(app.storage.get("velkor:viewer-api-base-url"));
  EXPECT_EQ(app.api.getSettings().baseUrl, "https://velkor.io");
  EXPECT_EQ(app.dom.by_text(note), 0u);
}

// The dialog reports to the shell, which owns what it changes: the runtime switch reaches the shown output
// without a reload, and Save reloads the active input when there is one.
TEST_F(ShellTest, TheDialogsReportsReachTheStage) {
  const std::string s = std::string(64, 'c') + "i0";
  start();
  click(app.dom, button("Settings"));
  app.flush();
  auto dialog = [&] { return app.dom.first_by_class("viewer-settings"); };
  // Counts resolve requests only, because the shown output sends others of its own, for offsets,
  // specs and the like, that say nothing about a reload.
  auto resolves = [&] {
    std::size_t count = 0;
    for (const std::string& url : app.transport.urls()) count += url.find("/viewer/resolve?") != std::string::npos;
    return count;
  };
  click(app.dom, app.dom.by_text("Save", dialog()));
  app.flush();
  EXPECT_TRUE(app.transport.requests().empty());

  submit("s:0");
  // The flush after this answer lets the shell send the output, offsets and spec requests that are
  // answered next.
  app.transport.respond("/viewer/resolve", 200, R"({"ok":true,"kind":"utxo","utxo":"s:0","contents":[]})");
  app.flush();
  app.transport.respond("/ord/output/", 200, "{}");
  app.transport.respond("/content-offsets/", 200, R"({"entries":[{"id":")" + s + R"(","offset":0}]})");
  app.transport.respond("/content-spec/" + s, 200,
                        R"({"source":{"specId":")" + s + R"("},"spec":{"runtime":{"component":"suitcase"}}})");
  app.flush();
  // The spec already names a runtime component, but the switch is off, so it is not drawn yet.
  EXPECT_FALSE(app.dom.first_by_class("suitcase-runtime"));

  change(app.dom, settings_input(app.dom, "checkbox"), "on", true);
  app.flush();
  EXPECT_TRUE(app.dom.first_by_class("suitcase-runtime", app.dom.first_by_class("viewer-stage")));
  EXPECT_EQ(app.storage.get("velkor:runtime-enabled"), "1");
  // The runtime appeared from data already loaded: the count is still the one resolve of the
  // submit. The Save below raises it to 2.
  EXPECT_EQ(resolves(), 1u);

  click(app.dom, app.dom.by_text("Save", dialog()));
  app.flush();
  EXPECT_EQ(resolves(), 2u);
}

// Any program of the session can start the viewer: a later start that names another API waits for the user.
TEST_F(ShellTest, LaterStartsAskBeforeTheyChangeTheProvider) {
  // The token is bound to the default provider's origin, so the header of each request shows which
  // provider the shell took it to be for.
  app.host.stored_token = "tok";
  app.host.stored_origin = "https://velkor.io";
  start();
  // Gives the question's text, or an empty string when no prompt is open, so one comparison covers
  // both cases.
  auto question = [&] {
    ui::NodeId prompt = app.dom.first_by_class("viewer-api-switch");
    return prompt ? app.dom.text_content(app.dom.first_by_class("viewer-api-switch-question", prompt)) : "";
  };
  auto answer = [&](const char* caption) {
    click(app.dom, app.dom.by_text(caption, app.dom.first_by_class("viewer-api-switch")));
    app.flush();
  };
  // Lists one value per request in sending order, so entry n belongs to entry n of the URLs
  // checked at the end.
  auto authorizations = [&] {
    std::vector<std::string> sent;
    for (const auto& pending : app.transport.requests()) {
      sent.push_back(platform::header_value(pending.request.headers, "Authorization"));
    }
    return sent;
  };

  // This launch names no API, so its input is resolved at once; the next one names another and has
  // to wait for the answer.
  app.host.launch({"def:1", std::nullopt});
  app.flush();
  app.host.launch({"ghi:2", "https://api.example.org"});
  app.flush();
  EXPECT_EQ(question(), "Use the API at https://api.example.org until the window closes?");
  EXPECT_EQ(app.transport.requests().size(), 1u) << "nothing is sent before the answer";
  EXPECT_FALSE(app.window.press({.key = "/"})) << "the question keeps the keys";
  // Declining refuses only the API: the input ghi:2 is still opened, with the provider already in
  // use.
  answer("Keep current");
  EXPECT_EQ(question(), "");

  app.host.launch({"jkl:3", "https://api.example.org"});
  app.flush();
  answer("Use it");
  // Already in use: no question.
  app.host.launch({"mno:4", "https://api.example.org/"});
  app.flush();
  EXPECT_EQ(question(), "");

  // A second question replaces the first, which keeps the current API; Escape keeps it too.
  app.host.launch({"pqr:5", "https://first.example"});
  app.host.launch({std::nullopt, "https://second.example"});
  app.flush();
  EXPECT_EQ(question(), "Use the API at https://second.example until the window closes?");
  EXPECT_TRUE(app.window.press({.key = "Escape"}));
  app.flush();
  EXPECT_EQ(question(), "");

  EXPECT_EQ(app.transport.urls(),
            (std::vector<std::string>{"https://velkor.io/api/viewer-api/viewer/resolve?input=def%3A1",
                                      "https://velkor.io/api/viewer-api/viewer/resolve?input=ghi%3A2",
                                      "https://api.example.org/api/viewer/resolve?input=jkl%3A3",
                                      "https://api.example.org/api/viewer/resolve?input=mno%3A4",
                                      "https://api.example.org/api/viewer/resolve?input=pqr%3A5"}));
  // The stored token belongs to the saved provider, not to the one used for the run.
  EXPECT_EQ(authorizations(), (std::vector<std::string>{"Bearer tok", "Bearer tok", "", "", ""}));
  EXPECT_EQ(app.storage.get("velkor:viewer-api-provider"), std::nullopt);
  EXPECT_EQ(app.storage.get("velkor:viewer-api-base-url"), std::nullopt);
}

// The question names the origin, which decides where requests go, apart from its own words: a handed-over
// address can neither reorder the sentence nor push the host out of sight.
TEST_F(ShellTest, TheQuestionNamesTheOriginIsolatedAndShort) {
  // The full origin has 8 + 200 + 13 = 221 characters. The question shows 100 of them: the first
  // 50 (the scheme and 42 letters), an ellipsis, and the last 49 (36 letters and ".evil.example").
  // The cut falls in the middle because the end of a host name tells whose it is.
  const std::string long_host = std::string(200, 'a') + ".evil.example";
  struct Case {
    const char* name;
    std::string handed;
    std::string named;
  };
  // The second case writes the default https port as 0443; it is read as 443 and dropped, and the
  // host is put in lower case. In the third the direction marks sit in the path, which goes with
  // the rest of it.
  const Case cases[] = {
      {"the path is left out", "https://api.example.org/v1/", "https://api.example.org"},
      {"as a browser writes it", "HTTPS://API.Example.org:0443/x", "https://api.example.org"},
      {"a right-to-left override in the path", "https://evil.example/\u202egro.detsurt.ipa//:sptth\u202c",
       "https://evil.example"},
      {"a long host keeps its end", "https://" + long_host + "/x",
       "https://" + std::string(42, 'a') + "\u2026" + std::string(36, 'a') + ".evil.example"},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.host.launch({std::nullopt, c.handed});
    app.flush();
    ui::NodeId question = app.dom.first_by_class("viewer-api-switch-question");
    ASSERT_TRUE(question);
    // A bdi element keeps the direction of its text from affecting the words around it. There must
    // be exactly one, holding the origin and nothing else.
    std::vector<ui::NodeId> isolates = app.dom.by_tag("bdi", question);
    ASSERT_EQ(isolates.size(), 1u);
    EXPECT_EQ(app.dom.text_content(isolates[0]), c.named);
    EXPECT_EQ(app.dom.text_content(question), "Use the API at " + c.named + " until the window closes?");
    // Closes this question so that the next case opens its own. No launch here has an input, so no
    // request follows.
    click(app.dom, app.dom.by_text("Keep current"));
    app.flush();
  }
  EXPECT_TRUE(app.transport.requests().empty());
}

TEST_F(ShellTest, UsingAnotherApiWithoutAnInputReloadsWhatIsShown) {
  start();
  submit("abc:0");
  // Without an input of its own the launch has nothing to open, so accepting it sends the active
  // abc:0 to the new API.
  app.host.launch({std::nullopt, "https://api.example.org"});
  app.flush();
  click(app.dom, app.dom.by_text("Use it"));
  app.flush();
  EXPECT_EQ(app.transport.urls().back(), "https://api.example.org/api/viewer/resolve?input=abc%3A0");
}

TEST_F(ShellTest, OutsideTheHostThereIsNoLaunchAndThePictureButtonIsTheHostsOnly) {
  app.host.available = false;
  // A launch request is waiting, but it must not be used while the host is unavailable: neither
  // its input nor its provider takes effect.
  app.host.start_launch = {"abc:0", "http://127.0.0.1:8787"};
  start();
  EXPECT_TRUE(app.transport.requests().empty());
  EXPECT_EQ(app.api.getSettings().baseUrl, "https://velkor.io");
  // Drawn as in the window, so that the page's first view fits both; the style sheet hides it here.
  EXPECT_TRUE(app.dom.has_class(button("Save picture"), "viewer-host-only"));
}

TEST_F(ShellTest, SavesAPictureOfTheDrawnStageNamedAfterTheInput) {
  start();
  ASSERT_TRUE(button("Save picture"));
  EXPECT_TRUE(app.dom.attribute(button("Save picture"), "disabled"));
  submit(" abc:0 ");
  EXPECT_FALSE(app.dom.attribute(button("Save picture"), "disabled"));
  // A drawing larger than the stage's visible box: the picture is the part that shows.
  lay_out_stage({0, 52, 830, 748}, 815, 733, {18, 70, 650, 900});
  click(app.dom, button("Save picture"));
  app.flush();
  EXPECT_EQ(app.host.pictures, (std::vector<std::string>{"18,70,650,715|abc:0"}));
  EXPECT_TRUE(app.window.console_errors.empty());

  // A failed picture is reported on the console with the host's reason.
  app.host.fail_pictures = true;
  click(app.dom, button("Save picture"));
  app.flush();
  EXPECT_EQ(app.window.console_errors, (std::vector<std::string>{"Unable to save picture: snapshot failed"}));
}

TEST(StagePicture, TheVisibleAreaIsTheDrawingCutToTheStageAndTheViewport) {
  struct Case {
    ui::Rect drawing, stage;
    platform::Viewport viewport;
    std::optional<ui::Rect> expected;
  };
  // The stage ends at 52 + 748 = 800, so the second case keeps 800 - 70 = 730 of its height. The
  // third starts above the stage and ends at 700, which leaves 700 - 52 = 648. In the fourth the
  // viewport is narrower than the stage and leaves 800 - 700 = 100 across. The last two, one below
  // the stage and one half a pixel high, give no area at all.
  const Case cases[] = {
      {{18, 70, 470, 470}, {0, 52, 830, 748}, {1200, 800}, ui::Rect{18, 70, 470, 470}},
      {{18, 70, 650, 900}, {0, 52, 830, 748}, {1200, 800}, ui::Rect{18, 70, 650, 730}},
      {{18, -200, 650, 900}, {0, 52, 830, 748}, {1200, 800}, ui::Rect{18, 52, 650, 648}},
      {{700, 70, 650, 650}, {0, 52, 830, 748}, {800, 800}, ui::Rect{700, 70, 100, 650}},
      {{18, 900, 470, 470}, {0, 52, 830, 748}, {1200, 800}, std::nullopt},
      {{18, 70, 470, 0.5}, {0, 52, 830, 748}, {1200, 800}, std::nullopt},
  };
  for (const Case& c : cases) {
    auto area = shell::visible_stage_area(c.drawing, c.stage, c.viewport);
    // Must stop the test on a mismatch, since the lines below read both values.
    ASSERT_EQ(area.has_value(), c.expected.has_value());
    if (!area) continue;
    EXPECT_EQ(std::vector<double>({area->x, area->y, area->width, area->height}),
              std::vector<double>({c.expected->x, c.expected->y, c.expected->width, c.expected->height}));
  }
}

TEST_F(ShellTest, CopiesAPictureToTheClipboardThroughTheHost) {
  // The input is passed here too, but a clipboard picture has no name, so the host records the
  // area alone.
  shell::take_stage_picture(app.services, {18, 70, 470, 470}, shell::PictureTarget::Clipboard, "abc:0");
  EXPECT_EQ(app.host.pictures, (std::vector<std::string>{"18,70,470,470"}));
  EXPECT_TRUE(app.window.console_errors.empty());
  app.host.available = false;
  shell::take_stage_picture(app.services, {18, 70, 470, 470}, shell::PictureTarget::Clipboard, "abc:0");
  EXPECT_EQ(app.window.console_errors,
            (std::vector<std::string>{"Unable to copy picture: The desktop host is not available"}));
}

// Typing redraws the toolbar, not the stage or the info panel: the controller, the frames it shows and the
// panel's record are neither drawn again nor written, key by key.
TEST_F(ShellTest, TypingInTheSearchFieldLeavesTheStageAndThePanelAlone) {
  const std::string a = std::string(64, 'a') + "i0", b = std::string(64, 'b') + "i0";
  start();
  submit("t:0");
  app.transport.respond("/viewer/resolve", 200, R"({"ok":true,"kind":"utxo","utxo":"t:0","contents":[]})");
  app.flush();
  app.transport.respond("/ord/output/", 200, "{}");
  app.transport.respond("/content-offsets/", 200,
                        R"({"entries":[{"id":")" + a + R"(","offset":0},{"id":")" + b + R"(","offset":9}]})");
  // Neither inscription gets a spec, and both then appear as plain frames, which are the two
  // iframes expected below.
  app.transport.respond("/content-spec/" + a, 404, "");
  app.transport.respond("/content-spec/" + b, 404, "");
  app.flush();
  app.transport.respond("/content-info/" + a, 200, R"({"head":{"number":7}})");
  app.flush();
  const ui::NodeId stage = app.dom.first_by_class("viewer-stage");
  const ui::NodeId panel = app.dom.first_by_class("viewer-info-panel");
  // These checks make sure that there is something to disturb: an empty stage or panel would pass
  // the comparison without proving anything.
  ASSERT_EQ(app.dom.by_tag("iframe", stage).size(), 2u);
  ASSERT_TRUE(app.dom.first_by_class("velkor-utxo-mode", stage));
  ASSERT_FALSE(app.dom.by_class("velkor-info-card", panel).empty());
  auto stage_nodes = [&] {
    auto nodes = app.dom.all([](ui::NodeId) { return true; }, stage);
    for (ui::NodeId node : app.dom.all([](ui::NodeId) { return true; }, panel)) nodes.push_back(node);
    return nodes;
  };
  // Counts handler changes as well as writes, because a redraw that produces the same markup could
  // still set its handlers again.
  auto stage_changes = [&] {
    int changes = 0;
    for (ui::NodeId node : stage_nodes()) changes += app.dom.writes(node) + app.dom.handler_sets(node);
    return changes;
  };
  const auto nodes = stage_nodes();
  const int before = stage_changes();
  std::string typed;
  // Flushes after each character, so "t", "tx", "tx:" and "tx:1" each get a redraw of their own.
  // Nothing is submitted, so the stage has no reason to change.
  for (char key : std::string("tx:1")) {
    typed += key;
    type_into(app.dom, search_input(), typed);
    app.flush();
  }
  EXPECT_EQ(search_value(), "tx:1");
  EXPECT_EQ(stage_nodes(), nodes);
  EXPECT_EQ(stage_changes(), before);
}
