#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "api/token_origin.h"
#include "api/uri_component.h"
#include "shell/settings_actions.h"
#include "shell/settings_dialog.h"
#include "shell/storage_keys.h"
#include "testing/test_app.h"

using namespace velkor;
using shell::SettingsState;
using shell::SettingsStatus;
using ui::NodeId;

namespace {

const std::string default_base = build::default_api_base_url;
const std::string keyring_message =
    "The API token could not be stored in the system keyring; it is used for this session only.";

class SettingsDialogTest;

struct DialogHostProps {
  SettingsDialogTest* test = nullptr;
};

// Stands in for the shell: draws the dialog over the settings the test owns, and redraws when they change.
class DialogHost : public ui::View<DialogHostProps> {
 public:
  void created() override;
  ui::Element render() override;
};

class SettingsDialogTest : public ::testing::Test {
 protected:
  friend class DialogHost;

  testkit::TestApp app;
  SettingsState state{.provider = "velkor", .base_url_field = default_base};
  std::string active_input;
  std::string search_text;
  int reloads = 0;
  int closes = 0;
  int shell_redraws = 0;
  std::function<void()> redraw_host;
  std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
  shell::SettingsReports reports = shell::settings_reports(state, app.services,
                                                           {
                                                               .alive = ui::Guard(alive),
                                                               .changed =
                                                                   [this] {
                                                                     ++shell_redraws;
                                                                     if (redraw_host) redraw_host();
                                                                   },
                                                               // The shell reloads only an active input.
                                                               .saved =
                                                                   [this] {
                                                                     if (!active_input.empty()) ++reloads;
                                                                   },
                                                               .close = [this] { ++closes; },
                                                           });

  void open() { app.render(ui::view<DialogHost>({this})); }
  void close() { app.render(ui::h("div")); }

  NodeId control(std::string_view tag, std::string_view type = {}) {
    auto found = app.dom.all([&](NodeId node) {
      return app.dom.tag(node) == tag && (type.empty() || app.dom.attribute(node, "type") == std::string(type));
    });
    return found.empty() ? 0 : found.front();
  }
  NodeId base_url() { return control("input", "url"); }
  NodeId token() { return control("input", "password"); }
  NodeId button(std::string_view text) { return app.dom.by_text(text); }
  void press_close() {
    auto found = app.dom.all([&](NodeId node) { return app.dom.attribute(node, "aria-label") == "Close settings"; });
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(app.dom.text_content(found[0]), "\u00d7");
    EXPECT_EQ(app.dom.attribute(found[0], "title"), "Close settings");
    click(app.dom, found[0]);
  }

  std::string value(NodeId node) { return std::get<std::string>(*app.dom.property(node, "value")); }
  bool flag(NodeId node, std::string_view name) {
    auto prop = app.dom.property(node, name);
    return prop && std::get<bool>(*prop);
  }
  std::string status_line() {
    NodeId line = app.dom.first_by_class("viewer-api-status");
    return line ? app.dom.text_content(line) : std::string();
  }
  bool status_has(std::string_view cls) { return app.dom.has_class(app.dom.first_by_class("viewer-api-status"), cls); }

  void choose(std::string_view provider) {
    change(app.dom, control("select"), std::string(provider));
    app.flush();
  }
  void type(NodeId input, std::string text) {
    type_into(app.dom, input, std::move(text));
    app.flush();
  }
  void press(std::string_view text) {
    click(app.dom, button(text));
    app.flush();
  }
  void custom_provider(std::string url) {
    open();
    choose("custom");
    type(base_url(), std::move(url));
  }
  std::string authorization(std::size_t request) {
    return platform::header_value(app.transport.requests().at(request).request.headers, "Authorization");
  }
};

void DialogHost::created() {
  props().test->redraw_host = guarded([this] { invalidate(); });
}

ui::Element DialogHost::render() {
  const SettingsDialogTest& test = *props().test;
  return ui::view<shell::SettingsDialog>({test.state, test.active_input, test.search_text, test.reports});
}

TEST_F(SettingsDialogTest, DefaultProviderShowsItsOwnBaseUrlDisabledAndOffersTheDeveloperPage) {
  state.base_url_field = "https://typed.example";
  open();
  NodeId dialog = app.dom.first_by_class("viewer-settings");
  EXPECT_EQ(app.dom.attribute(dialog, "role"), "dialog");
  EXPECT_EQ(app.dom.attribute(dialog, "aria-modal"), "true");
  EXPECT_EQ(app.dom.attribute(dialog, "aria-label"), "Viewer settings");
  EXPECT_EQ(value(control("select")), "velkor");
  EXPECT_EQ(value(base_url()), default_base);
  EXPECT_TRUE(flag(base_url(), "disabled"));
  EXPECT_EQ(app.dom.attribute(token(), "placeholder"), "Bearer token");
  EXPECT_EQ(app.dom.attribute(token(), "autocomplete"), "off");
  EXPECT_EQ(status_line(), "");

  NodeId link = app.dom.first_by_class("viewer-settings-link");
  EXPECT_EQ(app.dom.attribute(link, "href"), default_base + "/resources/developers/apis");
  EXPECT_EQ(app.dom.attribute(link, "target"), "_blank");
  EXPECT_EQ(app.dom.attribute(link, "rel"), "noreferrer");

  press("Get API Token");
  const std::string opened = default_base + "/resources/developers/apis|noopener,noreferrer";
  EXPECT_EQ(app.window.opened, (std::vector<std::string>{opened}));
  EXPECT_TRUE(app.transport.requests().empty());
}

TEST_F(SettingsDialogTest, ChoosingAProviderClearsTheStatusAndTheDefaultResetsTheField) {
  state.status = SettingsStatus::Error;
  state.message = "Base URL is required.";
  open();
  choose("custom");
  EXPECT_EQ(state.provider, "custom");
  EXPECT_EQ(state.status, SettingsStatus::Idle);
  EXPECT_EQ(status_line(), "");
  EXPECT_FALSE(flag(base_url(), "disabled"));
  EXPECT_EQ(button("Get API Token"), 0u);
  EXPECT_NE(app.dom.first_by_class("viewer-settings-link"), 0u);

  type(base_url(), "http://mine.example");
  choose("velkor");
  choose("custom");
  EXPECT_EQ(value(base_url()), default_base);
  EXPECT_EQ(state.base_url_field, default_base);

  choose("Custom");  // any other value is the default provider
  EXPECT_EQ(state.provider, "velkor");
}

TEST_F(SettingsDialogTest, TestConnectionAppliesTrimmedValuesWithoutStoringAndReportsSuccess) {
  custom_provider("  https://api.test  ");
  type(token(), "  secret  ");
  active_input = "2ed118db6eaef7e4a1b93a98bbf566919865d4a19245244ca25df2591fe8a06a:0";
  open();
  press("Test Connection");

  auto settings = app.api.getSettings();
  EXPECT_EQ(settings.provider, "custom");
  EXPECT_EQ(settings.baseUrl, "https://api.test");
  EXPECT_EQ(settings.token, "secret");
  EXPECT_EQ(state.token_field, "  secret  ");
  EXPECT_TRUE(app.storage.entries().empty());
  EXPECT_EQ(status_line(), "Testing connection...");
  EXPECT_TRUE(status_has("is-testing"));
  NodeId testing = button("Testing...");
  ASSERT_NE(testing, 0u);
  EXPECT_TRUE(flag(testing, "disabled"));

  ASSERT_EQ(app.transport.requests().size(), 1u);
  const auto& request = app.transport.requests()[0].request;
  EXPECT_EQ(request.url,
            "https://api.test/api/viewer/resolve?input="
            "2ed118db6eaef7e4a1b93a98bbf566919865d4a19245244ca25df2591fe8a06a%3A0");
  EXPECT_EQ(request.cache, platform::CacheMode::NoStore);
  EXPECT_EQ(authorization(0), "Bearer secret");

  app.transport.respond(0, 200, R"({"ok":true})");
  app.flush();
  EXPECT_EQ(status_line(), "Connection successful.");
  EXPECT_TRUE(status_has("is-ok"));
  EXPECT_FALSE(flag(button("Test Connection"), "disabled"));
  EXPECT_EQ(reloads, 0);
}

TEST_F(SettingsDialogTest, TestConnectionFailuresBecomeErrorMessagesAndLeaveTheTestedSettingsLive) {
  struct Case {
    int status;  // 0: transport failure with `body` as its description
    std::string body;
    std::string message;
  };
  const std::vector<Case> cases = {
      {500, R"({"ok":true})", "HTTP 500"},  // the status is looked at before the body
      {404, "<html>404</html>", "HTTP 404"},
      {200, "<html>maintenance</html>", "Response is not valid JSON"},
      {200, "", "Unexpected end of JSON input"},
      {200, R"({"ok":false,"error":"Token rejected."})", "Token rejected."},
      {200, R"({"ok":0,"error":""})", "Viewer API did not return ok."},
      {200, R"({"error":null})", "Viewer API did not return ok."},
      {200, R"({"ok":false,"error":42})", "42"},
      {200, R"([1,2])", "Viewer API did not return ok."},
      {0, "Failed to fetch", "Failed to fetch"},
      {0, "", "Connection failed."},
  };
  custom_provider("http://api.test");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].message);
    press("Test Connection");
    app.transport.answer(i, cases[i].status, cases[i].body);
    app.flush();
    EXPECT_EQ(status_line(), cases[i].message);
    EXPECT_TRUE(status_has("is-error"));
    EXPECT_EQ(app.api.getSettings().baseUrl, "http://api.test");
  }
  EXPECT_TRUE(app.storage.entries().empty());
}

TEST_F(SettingsDialogTest, TheTestResolvesTheActiveInputElseTheSearchTextElseTheBuiltInOutput) {
  struct Case {
    std::string active;
    std::string search;
    std::string query;
  };
  const std::vector<Case> cases = {
      {"6412379", "ignored", "input=6412379"},
      {"", "  abc:0  ", "input=abc%3A0"},
      {"", "   ", "input=" + api::encode_uri_component(build::test_input)},
  };
  for (const auto& c : cases) {
    active_input = c.active;
    search_text = c.search;
    open();
    press("Test Connection");
    std::string url = app.transport.requests().back().request.url;
    EXPECT_EQ(url.substr(url.find('?') + 1), c.query);
    // The default provider's resolve is routed.
    EXPECT_EQ(url.substr(0, url.find('?')), default_base + "/api/viewer-api/viewer/resolve");
    app.transport.respond(app.transport.requests().size() - 1, 200, R"({"ok":true})");
    app.flush();
  }
}

TEST_F(SettingsDialogTest, AnEmptyBaseUrlRefusesTestAndSaveAndChangesNothingElse) {
  custom_provider(" \t ");
  auto before = app.api.getSettings();
  for (std::string_view action : {"Test Connection", "Save"}) {
    state.message.clear();
    press(action);
    EXPECT_EQ(status_line(), "Base URL is required.");
    EXPECT_TRUE(status_has("is-error"));
  }
  EXPECT_TRUE(app.transport.requests().empty());
  EXPECT_TRUE(app.storage.entries().empty());
  EXPECT_TRUE(app.host.calls.empty());
  EXPECT_EQ(app.api.getSettings().baseUrl, before.baseUrl);
  EXPECT_EQ(app.api.getSettings().provider, before.provider);
  EXPECT_EQ(reloads, 0);
}

TEST_F(SettingsDialogTest, SaveWithTheDefaultProviderStoresItRemovesTheBaseUrlAndHandsTheTokenToTheHost) {
  app.storage.set(shell::storage_keys::base_url, "http://old.example");
  active_input = "6412379";
  open();
  type(token(), " tok-1 ");
  press("Save");

  EXPECT_EQ(app.storage.entries(),
            (std::map<std::string, std::string, std::less<>>{{"velkor:viewer-api-provider", "velkor"}}));
  EXPECT_EQ(app.host.calls, (std::vector<std::string>{"storeToken"}));
  EXPECT_EQ(app.host.stored_token, "tok-1");
  auto settings = app.api.getSettings();
  EXPECT_EQ(settings.provider, "velkor");
  EXPECT_EQ(settings.baseUrl, default_base);
  EXPECT_EQ(settings.token, "tok-1");
  EXPECT_EQ(status_line(), "API settings saved.");
  EXPECT_TRUE(status_has("is-ok"));
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(closes, 0);  // Save keeps the dialog open
}

TEST_F(SettingsDialogTest, SaveWithACustomProviderStoresTheTrimmedUrlAndAWhitespaceTokenRemovesTheStoredOne) {
  app.host.stored_token = "old";
  custom_provider("  http://api.test/prefix  ");
  type(token(), "   ");
  press("Save");

  EXPECT_EQ(app.storage.entries(),
            (std::map<std::string, std::string, std::less<>>{{"velkor:viewer-api-base-url", "http://api.test/prefix"},
                                                             {"velkor:viewer-api-provider", "custom"}}));
  EXPECT_EQ(app.host.calls, (std::vector<std::string>{"removeToken"}));
  EXPECT_EQ(app.host.stored_token, std::nullopt);
  EXPECT_EQ(state.token_field, "   ");
  EXPECT_EQ(app.api.getSettings().token, "");
  EXPECT_EQ(reloads, 0);  // no active input

  // With the stored token removed, no token is sent.
  press("Test Connection");
  EXPECT_EQ(authorization(0), "");
}

TEST_F(SettingsDialogTest, SaveReportsATokenTheKeyringRefusedOnceTheHostAnswers) {
  app.host.hold = true;
  app.host.fail_token_operations = true;
  open();
  type(token(), "tok");
  press("Save");
  EXPECT_EQ(status_line(), "API settings saved.");
  EXPECT_EQ(app.storage.get(shell::storage_keys::provider), "velkor");

  app.host.release_all();
  app.flush();
  EXPECT_EQ(status_line(), keyring_message);
  EXPECT_TRUE(status_has("is-error"));
  EXPECT_EQ(app.api.getSettings().token, "tok");  // still used for this session
  EXPECT_FALSE(app.storage.get(shell::storage_keys::legacy_token));
}

TEST_F(SettingsDialogTest, SaveOutsideTheHostReportsThatTheKeyringCouldNotBeReached) {
  app.host.available = false;  // answers every request at once with a failure
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"tok", keyring_message},
      {"  ", "The stored API token could not be removed from the system keyring."},
  };
  for (const auto& [token_text, message] : cases) {
    open();
    type(token(), token_text);
    press("Save");
    EXPECT_EQ(status_line(), message);
    EXPECT_TRUE(status_has("is-error"));
  }
}

TEST_F(SettingsDialogTest, ATestThatEndsAfterTheDialogClosedLandsInTheShellsState) {
  custom_provider("http://api.test");
  press("Test Connection");
  press_close();
  EXPECT_EQ(closes, 1);
  close();
  int redraws = shell_redraws;

  app.transport.respond(0, 200, R"({"ok":true})");
  app.flush();
  EXPECT_EQ(state.status, SettingsStatus::Ok);
  EXPECT_EQ(state.message, "Connection successful.");
  EXPECT_GT(shell_redraws, redraws);

  open();
  EXPECT_EQ(status_line(), "Connection successful.");
  EXPECT_EQ(value(base_url()), "http://api.test");
}

TEST_F(SettingsDialogTest, ATestOutcomeReplacesWhateverHappenedMeanwhile) {
  custom_provider("http://api.test");
  press("Test Connection");
  press("Save");
  EXPECT_EQ(status_line(), "API settings saved.");
  app.transport.respond(0, 503, "");
  app.flush();
  EXPECT_EQ(status_line(), "HTTP 503");

  press("Test Connection");
  choose("velkor");
  EXPECT_EQ(status_line(), "");
  EXPECT_FALSE(flag(button("Test Connection"), "disabled"));
  app.transport.respond(1, 200, R"({"ok":true})");
  app.flush();
  EXPECT_EQ(status_line(), "Connection successful.");
}

TEST_F(SettingsDialogTest, TheRuntimeSwitchStoresItsStateAndTellsTheShell) {
  open();
  NodeId box = control("input", "checkbox");
  EXPECT_FALSE(flag(box, "checked"));
  EXPECT_EQ(app.dom.text_content(app.dom.first_by_class("viewer-settings-note")), "Runtime is disabled.");

  change(app.dom, box, "on", true);
  EXPECT_EQ(app.storage.get(shell::storage_keys::runtime_enabled), "1");
  EXPECT_TRUE(state.runtime_enabled);
  app.flush();
  EXPECT_TRUE(flag(box, "checked"));
  EXPECT_EQ(app.dom.text_content(app.dom.first_by_class("viewer-settings-note")), "Runtime is enabled.");

  change(app.dom, box, "on", false);
  EXPECT_EQ(app.storage.get(shell::storage_keys::runtime_enabled), "0");
  EXPECT_FALSE(state.runtime_enabled);
  EXPECT_TRUE(app.transport.requests().empty());
  EXPECT_EQ(reloads, 0);
}

TEST_F(SettingsDialogTest, OnlyAPressThatStartsOnTheBackdropCloses) {
  open();
  auto press_on = [&](NodeId node) {
    ui::Event event;
    event.type = "pointerdown";
    app.dom.dispatch(node, event);
  };
  press_on(app.dom.first_by_class("viewer-settings"));
  press_on(base_url());
  press_on(app.dom.first_by_class("viewer-settings-header"));
  EXPECT_EQ(closes, 0);
  press_on(app.dom.first_by_class("viewer-settings-backdrop"));
  EXPECT_EQ(closes, 1);
  press_close();
  EXPECT_EQ(closes, 2);
}

TEST_F(SettingsDialogTest, TypedValuesSurviveClosingAndReopening) {
  custom_provider("http://draft.example");
  type(token(), "draft-token");
  EXPECT_TRUE(state.token_field_typed);
  close();
  open();
  EXPECT_EQ(value(control("select")), "custom");
  EXPECT_EQ(value(base_url()), "http://draft.example");
  EXPECT_EQ(value(token()), "draft-token");
  EXPECT_TRUE(app.storage.entries().empty());
}

TEST_F(SettingsDialogTest, OddTokensAreCarriedAsTyped) {
  custom_provider("https://api.test");
  type(token(), "\u00a0 t\u00f6k en \u2603 \u3000");
  press("Test Connection");
  EXPECT_EQ(authorization(0), "Bearer t\u00f6k en \u2603");
  press("Save");
  EXPECT_EQ(app.host.stored_token, "t\u00f6k en \u2603");
}

TEST_F(SettingsDialogTest, ABaseUrlThatIsNoWebAddressOfItsOwnIsRefusedAndNothingIsStored) {
  app.address.set_origin("http://127.0.0.1:5173");
  app.storage.set(shell::storage_keys::provider, "custom");
  app.storage.set(shell::storage_keys::base_url, "http://kept.example");
  const auto stored = app.storage.entries();
  const auto before = app.api.getSettings();
  for (std::string typed :
       {"not a url", " javascript:alert(document.domain)//", "data:text/html,<p>x</p>", "velkor://app",
        "ftp://api.test", "//api.test", "http:/api.test", "http://", "https:///api", "http://127.0.0.1:5173",
        "HTTP://User@127.0.0.1:5173/api/", "http://127.0.0.1:5173\\@api.test"}) {
    SCOPED_TRACE(typed);
    custom_provider(typed);
    for (std::string_view action : {"Test Connection", "Save"}) {
      state.message.clear();
      press(action);
      EXPECT_EQ(status_line(), "Base URL must start with http:// or https://.");
      EXPECT_TRUE(status_has("is-error"));
    }
    EXPECT_EQ(state.base_url_field, typed);  // the field keeps what was typed
  }
  EXPECT_TRUE(app.transport.requests().empty());
  EXPECT_EQ(app.storage.entries(), stored);
  EXPECT_TRUE(app.host.calls.empty());
  EXPECT_EQ(app.api.getSettings().provider, before.provider);
  EXPECT_EQ(app.api.getSettings().baseUrl, before.baseUrl);
  EXPECT_EQ(reloads, 0);
}

}  // namespace

TEST_F(SettingsDialogTest, PlainHttpToAnotherMachineIsWarnedUnderTheFieldAndGetsNoToken) {
  const std::string warning = "The token is not sent over http:// to other machines.";
  struct Case {
    const char* base_url;
    const char* action;
    bool warned;
  };
  const Case cases[] = {
      {"http://192.168.1.5:8787", "Test Connection", true}, {"http://api.test/prefix", "Save", true},
      {"http://127.0.0.1:8787", "Test Connection", false},  {"http://localhost:8787", "Save", false},
      {"https://api.test", "Test Connection", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base_url);
    std::size_t sent = app.transport.requests().size();
    custom_provider(c.base_url);
    type(token(), "tok");
    EXPECT_EQ(app.dom.by_text(warning), 0u) << "shown once the values are applied";
    press(c.action);
    NodeId shown = app.dom.by_text(warning);
    EXPECT_EQ(shown != 0, c.warned);
    if (shown) {
      EXPECT_TRUE(app.dom.has_class(shown, "viewer-settings-warning"));
      EXPECT_EQ(app.dom.next_sibling(app.dom.parent(base_url())), shown) << "right under the Base URL field";
    }
    press("Test Connection");
    EXPECT_EQ(authorization(app.transport.requests().size() - 1), c.warned ? "" : "Bearer tok");
    choose("velkor");
    EXPECT_EQ(app.dom.by_text(warning), 0u);
    EXPECT_GT(app.transport.requests().size(), sent);
  }
}

TEST_F(SettingsDialogTest, SaveKeepsTheTokenWithTheProviderItIsSavedFor) {
  custom_provider(" https://API.test:443/prefix ");
  type(token(), "tok");
  press("Save");
  EXPECT_EQ(app.host.stored_token, "tok");
  EXPECT_EQ(app.host.stored_origin, "https://api.test");
  choose("velkor");
  press("Save");
  EXPECT_EQ(app.host.stored_origin, api::web_origin(default_base));
}

// The field shows the token stored for the saved provider. It goes with no base URL of another origin, neither
// in a test nor in a Save, unless the user types it again.
TEST_F(SettingsDialogTest, AStoredTokenInTheFieldStaysWithTheOriginItWasStoredFor) {
  const std::string saved = "https://a.example";
  struct Case {
    const char* name;
    std::optional<std::string> typed_base_url;  // none: the default provider is chosen
    std::string tested;                         // the origin the connection test reaches
    bool kept;
  };
  const Case cases[] = {
      {"another path of the same origin", "https://a.example/v2", saved, true},
      {"the same origin spelled otherwise", " HTTPS://A.example:0443/v1 ", saved, true},
      {"another host", "https://b.example/v1", "https://b.example", false},
      {"another scheme", "http://a.example/v1", "http://a.example", false},
      {"another port", "https://a.example:8443/v1", "https://a.example:8443", false},
      {"the default provider", std::nullopt, default_base, false},
  };
  auto shown_for_a = [&] {
    state = SettingsState{.provider = "custom", .base_url_field = saved + "/v1"};
    shell::show_stored_token(state, "tok-A", saved, app.api.defaults());
    app.host.stored_token = "tok-A";
    app.host.stored_origin = saved;
    open();
    EXPECT_EQ(value(token()), "tok-A");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shown_for_a();
    if (c.typed_base_url) {
      type(base_url(), *c.typed_base_url);
    } else {
      choose("velkor");
    }
    EXPECT_EQ(value(token()), c.kept ? "tok-A" : "");

    press("Test Connection");
    const auto& tested = app.transport.requests().back().request;
    EXPECT_EQ(api::web_origin(tested.url), c.tested);
    EXPECT_EQ(platform::header_value(tested.headers, "Authorization"), c.kept ? "Bearer tok-A" : "");
    app.transport.respond(app.transport.requests().size() - 1, 200, R"({"ok":true})");
    app.flush();

    press("Save");
    EXPECT_EQ(app.host.stored_token, c.kept ? std::optional<std::string>("tok-A") : std::nullopt);
    EXPECT_EQ(app.host.stored_origin, c.kept ? std::optional(saved) : std::nullopt);
  }

  // A token that arrives from the store after the base URL changed does not fill the field.
  state = SettingsState{.provider = "custom", .base_url_field = "https://b.example"};
  shell::show_stored_token(state, "tok-A", saved, app.api.defaults());
  EXPECT_EQ(state.token_field, "");

  // Typed again, it is the user's own choice for the new provider.
  shown_for_a();
  type(base_url(), "https://b.example");
  type(token(), "tok-A");
  type(base_url(), "https://c.example");
  press("Test Connection");
  EXPECT_EQ(authorization(app.transport.requests().size() - 1), "Bearer tok-A");
  press("Save");
  EXPECT_EQ(app.host.stored_token, "tok-A");
  EXPECT_EQ(app.host.stored_origin, "https://c.example");
}
