/*
 * Tests how the controller turns an input into a resolve request and its answer into an
 * inscription view, an output view or an error box. The start input comes from the initialId prop
 * or, if that is unset, from the page address; input from the search bar also rewrites the
 * address. Tests render, answer the resolve request and then read the DOM, the reports, the sent
 * URLs or the address replacements. Where several start states are compared, each gets its own
 * app, because the start input is taken at the first render.
 */
#include <gtest/gtest.h>

#include "testing/test_app.h"
#include "viewer/viewer_controller.h"

using namespace velkor;
using model::InfoRecord;
using viewer::ViewerController;
using viewer::ViewerControllerProps;

namespace {

// Stops before the input value, so answer() matches the resolve request whatever was asked for.
constexpr const char* resolve_part = "/api/viewer-api/viewer/resolve?input=";

struct ControllerTest : ::testing::Test {
  testkit::TestApp app;
  std::vector<model::InfoRecord> reports;

  ViewerControllerProps props(std::optional<std::string> initial) {
    ViewerControllerProps p;
    p.size = 400;
    p.initialId = std::move(initial);
    p.onInfoChange = [this](const model::InfoRecord& record) { reports.push_back(record); };
    return p;
  }
  // Does not flush, unlike answer(), so a test can check what the first render alone sends and
  // draws.
  void show(ViewerControllerProps p) { app.render(ui::view<ViewerController>(std::move(p))); }
  std::string text() { return app.dom.text_content(app.dom.body()); }
  // Returns an empty string when no error box is drawn, because a node id of 0 tests as false.
  std::string error() {
    ui::NodeId box = app.dom.first_by_class("velkor-viewer-error");
    return box ? app.dom.text_content(box) : std::string();
  }
  void answer(int status, std::string body) {
    app.transport.respond(resolve_part, status, std::move(body));
    app.flush();
  }
};

}  // namespace

TEST_F(ControllerTest, ResolvesTheInitialInputAndShowsResolvingThenTheResult) {
  // Outer spaces are trimmed and the inner one is encoded, so "  abc i0 " is sent as abc%20i0.
  show(props("  abc i0 "));
  ASSERT_EQ(app.transport.urls(),
            (std::vector<std::string>{"https://velkor.io/api/viewer-api/viewer/resolve?input=abc%20i0"}));
  EXPECT_EQ(app.transport.requests()[0].request.cache, platform::CacheMode::NoStore);
  EXPECT_NE(text().find("Resolving input…"), std::string::npos);

  answer(200, R"({"ok":true,"id":"abc"})");
  EXPECT_EQ(text().find("Resolving input…"), std::string::npos);
  EXPECT_EQ(app.transport.urls().back(), "https://velkor.io/api/viewer-api/content-composition/abc");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].id, "abc");
  // The answer lists no contents, so the record falls back to the resolved id itself at offset 0.
  EXPECT_EQ(reports[0].contents, (std::vector<model::InfoEntry>{{"abc", 0.0}}));
  EXPECT_TRUE(app.address.replacements().empty());  // no address update for the start input
}

TEST_F(ControllerTest, FailuresShowTheirMessageWithTheIdleBox) {
  // Success needs both a good status and a true ok: 500 with ok true fails, and so does 200 with
  // ok false. A non-empty error text is shown as it is. An empty or absent one, or a body that is
  // an array, gives the default message.
  struct Case {
    int status;
    const char* body;
    const char* message;
  } cases[] = {
      {404, R"({"ok":false,"error":"Unknown inscription"})", "Unknown inscription"},
      {500, R"({"ok":true,"id":"a"})", "No inscription found for this input."},
      {200, R"({"ok":false})", "No inscription found for this input."},
      {200, R"({"ok":0,"error":""})", "No inscription found for this input."},
      {200, R"([1,2])", "No inscription found for this input."},
  };
  for (const auto& c : cases) {
    testkit::TestApp fresh;
    fresh.render(ui::view<ViewerController>(ViewerControllerProps{.size = 300, .initialId = "x"}));
    fresh.transport.respond(0, c.status, c.body);
    fresh.flush();
    ui::NodeId box = fresh.dom.first_by_class("velkor-viewer-error");
    ASSERT_TRUE(box) << c.body;
    EXPECT_EQ(fresh.dom.text_content(box), c.message);
    EXPECT_NE(fresh.dom.text_content(fresh.dom.body()).find("to preview it."), std::string::npos);
  }
}

TEST_F(ControllerTest, UnreadableBodyAndTransportFailureShowTheirDescription) {
  show(props("x"));
  // A body that is not JSON fails in parsing, and the text shown describes that failure. Its
  // wording is left open here; it must only be non-empty and differ from the default message.
  answer(404, "<html>not found</html>");
  EXPECT_FALSE(error().empty());
  EXPECT_NE(error(), "No inscription found for this input.");

  testkit::TestApp other;
  other.render(ui::view<ViewerController>(ViewerControllerProps{.initialId = "x"}));
  // A transport failure with no text of its own falls back to a fixed message.
  other.transport.fail(0, "");
  other.flush();
  EXPECT_EQ(other.dom.text_content(other.dom.first_by_class("velkor-viewer-error")), "Viewer search failed.");
}

TEST_F(ControllerTest, StartInputRules) {
  app.address.set("/", "utxo=&id=abc");
  show(props(std::nullopt));  // an empty utxo parameter wins over id
  EXPECT_TRUE(app.transport.requests().empty());
  EXPECT_NE(text().find("to preview it."), std::string::npos);

  testkit::TestApp second;
  // The parameter is decoded on reading and encoded again on sending: i%3A1 becomes i:1 and then
  // i%3A1 once more.
  second.address.set("/", "id=i%3A1&x=2");
  second.render(ui::view<ViewerController>(ViewerControllerProps{}));
  EXPECT_EQ(second.transport.urls().at(0), "https://velkor.io/api/viewer-api/viewer/resolve?input=i%3A1");

  testkit::TestApp third;
  third.address.set("/", "id=abc");
  // An empty initialId still counts as given, so the id in the address is not read. Only an unset
  // one lets the address decide.
  third.render(ui::view<ViewerController>(ViewerControllerProps{.initialId = ""}));
  EXPECT_TRUE(third.transport.requests().empty());
}

TEST_F(ControllerTest, OwnSearchBarResolvesWithAddressUpdate) {
  app.address.set("/viewer", "id=old&keep=1&utxo=u");
  // The empty start input keeps id=old from being resolved, so the request list stays empty until
  // the search bar is used.
  ViewerControllerProps p = props("");
  show(p);
  ui::NodeId input = app.dom.first_by_class("velkor-viewer-input");
  ASSERT_TRUE(input);

  // Blank input is refused before a request is sent, with a message of its own.
  type_into(app.dom, input, "   ");
  app.flush();
  click(app.dom, app.dom.first_by_class("velkor-viewer-load"));
  app.flush();
  EXPECT_EQ(error(), "Enter an inscription ID, inscription number, or UTXO.");
  EXPECT_TRUE(app.transport.requests().empty());

  type_into(app.dom, input, "tx:0");
  app.flush();
  ui::Event enter;
  enter.type = "keydown";
  enter.key = "Enter";
  app.dom.dispatch(input, enter);
  answer(200, R"({"ok":true,"kind":"utxo","utxo":"tx:0","id":"tx i0"})");
  // Both old parameters, id and utxo, are dropped, keep stays, and the new utxo goes to the end
  // with its colon encoded. The id in the answer is not written, since the output is what names
  // this result.
  EXPECT_EQ(app.address.replacements(), (std::vector<std::string>{"/viewer?keep=1&utxo=tx%3A0"}));
}

TEST_F(ControllerTest, AddressUpdateVariants) {
  // The address takes the utxo only if the kind is utxo and a utxo is present; otherwise it takes
  // the id. With neither, the old utxo=x is still removed, which leaves "/?". A space is written
  // as + here, while the resolve request uses %20.
  struct Case {
    const char* body;
    const char* address;
  } cases[] = {
      {R"({"ok":true,"kind":"utxo","id":"a"})", "/?id=a"},
      {R"({"ok":true,"kind":"utxo"})", "/?"},
      {R"({"ok":true,"kind":"inscription","utxo":"t:1","id":"b c"})", "/?id=b+c"},
  };
  for (const auto& c : cases) {
    testkit::TestApp fresh;
    fresh.address.set("/", "utxo=x");
    fresh.render(ui::view<ViewerController>(ViewerControllerProps{.initialId = ""}));
    type_into(fresh.dom, fresh.dom.first_by_class("velkor-viewer-input"), "q");
    click(fresh.dom, fresh.dom.first_by_class("velkor-viewer-load"));
    fresh.transport.respond(0, 200, c.body);
    EXPECT_EQ(fresh.address.replacements(), (std::vector<std::string>{c.address})) << c.body;
  }
}

TEST_F(ControllerTest, EmbeddedControllerDrawsNoSearchBar) {
  ViewerControllerProps p = props("x");
  p.embedded = true;
  show(p);
  EXPECT_FALSE(app.dom.first_by_class("velkor-viewer-searchbar"));
}

TEST_F(ControllerTest, UtxoResultShowsTheOutputEvenForAnotherKind) {
  show(props("x"));
  // The view is chosen by the presence of a utxo, not by the kind, unlike the address update.
  answer(200, R"({"ok":true,"kind":"inscription","utxo":"t:0","id":"i1","rootId":"r"})");
  EXPECT_EQ(app.transport.urls().back(), "https://velkor.io/api/viewer-api/ord/output/t%3A0");
  // The UTXO view reports first; the controller's record for the result follows.
  ASSERT_GE(reports.size(), 1u);
  EXPECT_EQ(reports.back().id, "i1");
  // The answer's rootId is what the record carries as specId.
  EXPECT_EQ(reports.back().specId, "r");
}

TEST_F(ControllerTest, ResultWithoutAnyIdDrawsNothing) {
  show(props("x"));
  answer(200, R"({"ok":true})");
  EXPECT_EQ(app.transport.requests().size(), 1u);  // no view, so no view's load
  EXPECT_FALSE(app.dom.first_by_class("velkor-viewer-state"));
}

TEST_F(ControllerTest, ResultAfterRemovalChangesNothing) {
  show(props("x"));
  // The controller is replaced while its request is open, so the answer arrives with nobody left
  // to report it.
  app.render(ui::h("div"));
  app.transport.respond(0, 200, R"({"ok":true,"id":"a"})");
  app.flush();
  EXPECT_TRUE(reports.empty());
}

TEST_F(ControllerTest, LogicalSpecModeDrawsTheLayoutAndStillResolves) {
  // The address asks for two things at once: a layout drawn from logicalSpecId and an ordinary
  // resolve of id.
  app.address.set("/", "logicalSpecId=root&id=abc&logicalItemIds=a,%20b,,c");
  show(props(std::nullopt));
  // Used as an existence check, which rests on open_request throwing when no open request matches.
  EXPECT_NO_THROW(app.transport.open_request("/content-spec/root"));
  EXPECT_NO_THROW(app.transport.open_request("resolve?input=abc"));
  answer(200, R"({"ok":true,"id":"abc"})");
  // The resolve result is still reported, although the layout stays in place of a result view.
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_FALSE(app.dom.first_by_class("velkor-viewer-state"));
}
