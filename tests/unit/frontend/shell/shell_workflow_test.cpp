// The shell's keys, history, recent inputs and copy buttons.
#include "shell/recent_inputs.h"
#include "shell/shell_fixture.h"

using namespace velkor;
using platform::KeyPress;
using testkit::ShellTest;

namespace {

// Keys reach the shell by two paths here: press goes through the window and reports whether the
// key was used, key_in_field goes to the search field itself. Both flush afterwards, so a test can
// read the redrawn page at once.
struct WorkflowTest : ShellTest {
  bool press(KeyPress key) {
    bool used = app.window.press(std::move(key));
    app.flush();
    return used;
  }
  // Cuts the newest request's URL after "input=", which is 6 characters long, so the last request
  // must be a resolve request. The value stays percent-encoded: "tx:0" would come back as
  // "tx%3A0", so this suits inputs that encoding leaves alone.
  std::string resolved() { return app.transport.urls().back().substr(app.transport.urls().back().find("input=") + 6); }
  std::string field() { return std::get<std::string>(*app.dom.property(search_input(), "value")); }
  // Reads the list items of the whole page, so the closing "Clear history" entry counts too. An
  // empty result means that the menu is closed.
  std::vector<std::string> menu() {
    std::vector<std::string> entries;
    for (ui::NodeId item : app.dom.by_tag("li")) entries.push_back(app.dom.text_content(item));
    return entries;
  }
  void key_in_field(const char* key) {
    app.dom.dispatch(search_input(), ui::Event{.type = "keydown", .key = key});
    app.flush();
  }
};

}  // namespace

// After a, b and c the shell stands on c. Alt+Left goes to b, the window's Back button to a, and
// Alt+Right to b again, and each step resolves its input anew.
TEST_F(WorkflowTest, BackAndForwardGoThroughWhatWasViewed) {
  start();
  for (const char* input : {"a", "b", "c"}) submit(input);
  EXPECT_TRUE(press({.key = "ArrowLeft", .alt = true}));
  EXPECT_EQ(resolved(), "b");
  EXPECT_EQ(field(), "b");
  app.window.navigation_button(platform::NavigationButton::Back);
  app.flush();
  EXPECT_EQ(resolved(), "a");
  EXPECT_TRUE(press({.key = "ArrowRight", .alt = true}));
  EXPECT_EQ(resolved(), "b");
  // Two steps forward from b add one request: the first reaches c, the second has nowhere to go.
  std::size_t sent = app.transport.requests().size();
  press({.key = "ArrowRight", .alt = true});
  press({.key = "ArrowRight", .alt = true});  // past the newest: nothing
  EXPECT_EQ(app.transport.requests().size(), sent + 1);
  EXPECT_EQ(resolved(), "c");
}

TEST_F(WorkflowTest, KeysActOnTheShell) {
  start();
  submit("tx:0");
  EXPECT_TRUE(press({.key = "F5"}));
  EXPECT_EQ(app.transport.requests().size(), 2u);  // reloaded, the document itself not
  EXPECT_TRUE(press({.key = "i", .ctrl = true}));
  EXPECT_FALSE(app.dom.first_by_class("viewer-info-panel"));
  EXPECT_TRUE(press({.key = "F11"}));
  EXPECT_EQ(app.window.fullscreen_toggles, 1);

  EXPECT_TRUE(press({.key = "/"}));
  EXPECT_EQ(app.dom.focused(), search_input());
  EXPECT_TRUE(app.dom.text_selected());
  EXPECT_FALSE(press({.key = "F5", .in_text_field = true}));  // typing keeps its keys
  key_in_field("Escape");
  EXPECT_EQ(app.dom.focused(), 0u);

  EXPECT_TRUE(press({.key = "?", .shift = true}));
  ASSERT_TRUE(app.dom.first_by_class("viewer-help"));
  EXPECT_FALSE(press({.key = "F5"}));  // the open list keeps the other keys
  EXPECT_TRUE(press({.key = "Escape"}));
  EXPECT_FALSE(app.dom.first_by_class("viewer-help"));

  click(app.dom, button("Settings"));
  app.flush();
  // Escape closes the dialog even while typing, unlike F5 above, which a text field keeps.
  EXPECT_TRUE(press({.key = "Escape", .in_text_field = true}));
  EXPECT_FALSE(app.dom.first_by_class("viewer-settings"));
  EXPECT_FALSE(press({.key = "Escape"}));  // nothing left to close
}

TEST_F(WorkflowTest, PictureKeysSaveAndCopyTheStageOnlyInTheHost) {
  start();
  submit("abc:0");
  lay_out_stage({0, 52, 830, 748}, 815, 733, {18, 70, 470, 470});
  EXPECT_TRUE(press({.key = "s", .ctrl = true}));
  EXPECT_TRUE(press({.key = "C", .ctrl = true, .shift = true}));
  // The drawing ends at 18 + 470 = 488 across and 70 + 470 = 540 down, inside the stage's visible
  // box, so neither picture is cut. Only the saved one carries a name after the bar.
  EXPECT_EQ(app.host.pictures, (std::vector<std::string>{"18,70,470,470|abc:0", "18,70,470,470"}));
  press({.key = "?", .shift = true});
  EXPECT_TRUE(app.dom.by_text("Ctrl+S", app.dom.first_by_class("viewer-help")));
  press({.key = "Escape"});

  // In a browser the keys keep their own meaning, and the list leaves them out.
  app.host.available = false;
  EXPECT_FALSE(press({.key = "s", .ctrl = true}));
  EXPECT_FALSE(press({.key = "C", .ctrl = true, .shift = true}));
  EXPECT_EQ(app.host.pictures.size(), 2u);
  press({.key = "?", .shift = true});
  ASSERT_TRUE(app.dom.first_by_class("viewer-help"));
  EXPECT_FALSE(app.dom.by_text("Ctrl+S", app.dom.first_by_class("viewer-help")));
}

TEST_F(WorkflowTest, BracketsStepTheDescribedInscriptionNumber) {
  const std::string id = std::string(64, 'a') + "i0";
  start();
  submit(id);
  EXPECT_FALSE(press({.key = "]"}));  // no number known yet
  app.transport.respond("resolve", 200, R"({"ok":true,"id":")" + id + R"("})");
  app.flush();
  // The number is known once this answer is in and flushed; its 7 makes the next "]" resolve 8 and
  // write 8 into the field.
  app.transport.respond("content-info", 200, R"({"head":{"number":7}})");
  app.flush();
  EXPECT_TRUE(press({.key = "]"}));
  EXPECT_EQ(resolved(), "8");
  EXPECT_EQ(field(), "8");
}

TEST_F(WorkflowTest, RecentInputsAreOfferedWalkedChosenAndCleared) {
  start();
  // Submitting alpha again moves it to the front instead of listing it twice.
  for (const char* input : {"alpha", "beta", "alpha"}) submit(input);
  type_into(app.dom, search_input(), "");
  app.dom.dispatch(search_input(), ui::Event{.type = "focus"});
  app.flush();
  EXPECT_EQ(menu(), (std::vector<std::string>{"alpha", "beta", "Clear history"}));

  type_into(app.dom, search_input(), "BE");  // what is typed narrows the list
  app.flush();
  EXPECT_EQ(menu(), (std::vector<std::string>{"beta", "Clear history"}));
  type_into(app.dom, search_input(), "");
  app.flush();
  key_in_field("ArrowDown");
  key_in_field("ArrowDown");
  // The first ArrowDown highlights index 0, the second index 1, which is beta.
  EXPECT_TRUE(app.dom.has_class(app.dom.by_tag("li")[1], "is-highlighted"));
  key_in_field("Enter");
  EXPECT_EQ(resolved(), "beta");
  EXPECT_EQ(field(), "beta");
  EXPECT_TRUE(menu().empty());

  testkit::TestApp next_run;  // kept across runs, newest first
  next_run.storage = app.storage;
  // Choosing beta from the menu counted as a new use, so it now stands before alpha.
  EXPECT_EQ(shell::recent_inputs(next_run.storage), (std::vector<std::string>{"beta", "alpha"}));

  type_into(app.dom, search_input(), "");
  app.flush();
  key_in_field("ArrowUp");  // from the end: "Clear history"
  key_in_field("Enter");
  EXPECT_TRUE(menu().empty());
  // Clearing removes the storage key itself rather than leaving an empty list behind.
  EXPECT_FALSE(app.storage.get("velkor:recent-inputs"));
}

TEST_F(WorkflowTest, CopyButtonsCopyAndSayCopiedForAMoment) {
  start();
  submit("tx:0");
  app.transport.respond(0, 200, R"({"ok":true,"kind":"utxo","contents":[{"id":"a","offset":0}]})");
  app.flush();
  ui::NodeId copy = app.dom.first_by_class("viewer-copy-button", app.dom.first_by_class("desktop-offset-list"));
  click(app.dom, copy);
  app.flush();
  EXPECT_EQ(app.window.clipboard, (std::vector<std::string>{"a"}));
  EXPECT_EQ(app.dom.text_content(copy), "Copied");
  // The caption still holds at 1499 and turns back at 1500 on the fake clock, so the two steps pin
  // the exact moment.
  app.window.advance(1499);
  app.flush();
  EXPECT_EQ(app.dom.text_content(copy), "Copied");
  app.window.advance(1);
  app.flush();
  EXPECT_EQ(app.dom.text_content(copy), "Copy");

  // When the clipboard refuses the text, the caption stays Copy, so the user is not told of a copy
  // that did not happen.
  app.window.clipboard_refuses = true;
  click(app.dom, copy);
  app.flush();
  EXPECT_EQ(app.dom.text_content(copy), "Copy");
}
