/*
 * Checks the view that decides whether an inscription is shown as a composition or as a plain
 * frame. It loads the composition record for its id, shows a loading box until the first answer,
 * and then either lays out the record or falls back to the id's own frame. A test renders the view
 * in a fake app and chooses the order in which requests are answered, failed or left open. That
 * order matters, because a new id keeps the old record on screen until its own answer arrives, and
 * answers for earlier renders are ignored.
 */
#include "render/composition_view.h"

#include <gtest/gtest.h>

#include "renderer_testing.h"

using namespace velkor;
using testkit::item_a;
using testkit::item_b;
using testkit::root_id;

namespace {

// Carries no spec, so the layout has to fetch one. That makes the follow-up request a sign that
// the record was accepted.
const std::string sample_composition =
    R"({"isComposition": true, "rootId": ")" + root_id + R"(", "items": [")" + item_a + R"(", ")" + item_b + R"("]})";
// The layout size sits inside the wrapper, where it is not read, so tests that use this spec check
// which frames appear and not where they are.
const std::string sample_spec = R"({"spec": {"layout": {"width": 2048, "height": 2048}, "slots": [
    {"slot": 1, "x": 80, "y": 80, "w": 900, "h": 900}, {"slot": 2, "x": 1068, "y": 80, "w": 900, "h": 900}]}})";

struct CompositionViewTest : ::testing::Test {
  testkit::RendererApp app;

  void show(const std::string& id, double size = 800) {
    app.render(ui::view<render::CompositionView>({id, size, false}));
    app.flush();
  }
  // The id is inserted without encoding, which suits plain ids.
  std::string composition_url(const std::string& id) const {
    return "https://velkor.io/api/viewer-api/content-composition/" + id;
  }
};

}  // namespace

TEST_F(CompositionViewTest, LoadingBoxUntilTheFirstAnswer) {
  show(item_a, 500);
  ASSERT_EQ(app.transport.requests().size(), 1u);
  const auto& request = app.transport.requests().front().request;
  EXPECT_EQ(request.url, composition_url(item_a));
  // The record uses the default cache mode, unlike the base document and the record sources of the
  // case views, which ask for no storing.
  EXPECT_EQ(request.cache, platform::CacheMode::Default);
  auto box = app.dom.by_text("Loading…");
  ASSERT_NE(box, 0u);
  EXPECT_EQ(app.dom.style(box, "width"), "500px");
  EXPECT_TRUE(app.dom.has_class(box, "velkor-composition-loading"));
  EXPECT_TRUE(app.frames().empty());

  app.answer("content-composition", 200, R"({"isComposition": false})");
  EXPECT_EQ(app.dom.by_text("Loading…"), 0u);
  EXPECT_EQ(app.frame_titles(), std::vector<std::string>{item_a});
  EXPECT_EQ(app.attribute(app.frames().front(), "sandbox"), testkit::full_sandbox);
}

TEST_F(CompositionViewTest, AnswersThatAreNotCompositionsGiveThePlainFrame) {
  struct Case {
    const char* name;
    int status;
    std::string body;
  };
  // The flag is judged by its truth value, so 0 means no even beside a rootId. In the last case
  // the flag is true, but the nesting is too deep to be read, so the whole body counts as
  // unreadable and the flag has no effect.
  for (const Case& c :
       {Case{"error status without the flag", 500, R"({"error": "down"})"}, Case{"not JSON", 200, "<html>oops</html>"},
        Case{"empty body", 200, ""},
        Case{"flag set to a false-ish value", 200, R"({"isComposition": 0, "rootId": "r"})"},
        Case{"JSON that is not a record", 200, "[true]"},
        Case{"absurdly deep record", 200,
             R"({"isComposition": true, "x": )" + std::string(50000, '[') + std::string(50000, ']') + "}"}}) {
    testkit::RendererApp fresh;
    fresh.render(ui::view<render::CompositionView>({item_a, 800, false}));
    fresh.flush();
    fresh.answer("content-composition", c.status, c.body);
    EXPECT_EQ(fresh.frame_titles(), std::vector<std::string>{item_a}) << c.name;
    // One request in total shows that no content spec was asked for, so the record was turned down
    // before any layout began.
    EXPECT_EQ(fresh.transport.requests().size(), 1u) << c.name;
  }
  show(item_a);
  app.transport.fail(0, "network down");
  app.flush();
  EXPECT_EQ(app.frame_titles(), std::vector<std::string>{item_a});
}

TEST_F(CompositionViewTest, ACompositionIsLaidOutWhateverTheStatus) {
  show(item_b);
  // The flag in the body decides, not the status, so a 404 that carries a full composition is
  // still laid out.
  app.answer("content-composition", 404, sample_composition);
  // The spec is still on its way: the root's own frame stands in.
  EXPECT_EQ(app.frame_titles(), std::vector<std::string>{root_id});
  EXPECT_EQ(app.transport.requests().back().request.url, "https://velkor.io/api/viewer-api/content-spec/" + root_id);

  app.answer("content-spec", 200, sample_spec);
  // The root comes first in the document and the slot frames follow in slot order, which puts the
  // items above it.
  EXPECT_EQ(app.frame_titles(), (std::vector<std::string>{root_id, item_a, item_b}));
}

TEST_F(CompositionViewTest, OnlyTheLatestIdsAnswerLands) {
  show(item_a);
  show(item_b);
  app.answer(item_b, 200, R"({"isComposition": false})");
  EXPECT_EQ(app.frame_titles(), std::vector<std::string>{item_b});
  app.answer(item_a, 200, sample_composition);  // late answer for the old id
  EXPECT_EQ(app.frame_titles(), std::vector<std::string>{item_b});

  // Back to the first id: its earlier request, still open, does not count either.
  show(item_a);
  show(item_b);
  show(item_a);
  // Two requests for this id are open now, and this answers the one left over from the earlier
  // visit. Matching by id would let it through, so the view has to tell one load from another.
  app.transport.respond(app.transport.open_request(composition_url(item_a)), 200, sample_composition);
  app.flush();
  // Applying the stale composition would have shown the root's frame. The title is the current id
  // because the record kept from before says that this is not a composition.
  EXPECT_EQ(app.frame_titles(), std::vector<std::string>{item_a});
  app.answer(composition_url(item_a), 200, R"({"isComposition": false})");
  EXPECT_EQ(app.frame_titles(), std::vector<std::string>{item_a});
}

TEST_F(CompositionViewTest, ANewIdKeepsThePreviousRecordUntilItsAnswer) {
  show(item_a);
  app.answer("content-composition", 200, sample_composition);
  app.answer("content-spec", 200, sample_spec);
  auto slot_frames = app.frames();

  show(testkit::item_c);
  // Still the previous layout, with its frames untouched; no loading box.
  EXPECT_EQ(app.frames(), slot_frames);
  EXPECT_EQ(app.dom.by_text("Loading…"), 0u);

  // The new id's own answer ends the wait, and the old layout gives way to a plain frame.
  app.answer("content-composition", 200, R"({"isComposition": false})");
  EXPECT_EQ(app.frame_titles(), std::vector<std::string>{testkit::item_c});
}

TEST_F(CompositionViewTest, ARemovedViewIgnoresItsAnswer) {
  show(item_a);
  app.render(ui::h("p").text("gone"));
  app.flush();
  app.answer("content-composition", 200, sample_composition);
  EXPECT_TRUE(app.frames().empty());
  // An accepted composition would have led to a content spec request, so a count of 1 shows that
  // the late answer set nothing going.
  EXPECT_EQ(app.transport.requests().size(), 1u);
}
