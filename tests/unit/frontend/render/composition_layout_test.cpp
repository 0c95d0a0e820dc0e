/*
 * Checks how a composition is drawn: item frames placed in slots over a root frame or a case
 * surface, with an optional trait label on top. A test builds the composition as JSON, reads it
 * through the model and renders it in a fake app, then answers the follow-up requests by hand. A
 * spec inside the composition wins over the fetched one, and without usable slots the root is
 * shown as a plain frame. Later tests render the same view again to check that frames survive a
 * redraw and that stale spec answers are dropped.
 */
#include "render/composition_layout.h"

#include <gtest/gtest.h>

#include "model/content_composition.h"
#include "renderer_testing.h"

using namespace velkor;
using js::Json;
using testkit::item_a;
using testkit::item_b;
using testkit::item_c;
using testkit::root_id;

namespace {

// Two rows of two equal slots in a 2048 square, numbered 1 to 4. At the default size of 800 the
// offsets come out as 31 and 417 pixels and the sides as 352.
const char* four_slots = R"({"layout": {"width": 2048, "height": 2048}, "slots": [
    {"slot": 1, "x": 80, "y": 80, "w": 900, "h": 900}, {"slot": 2, "x": 1068, "y": 80, "w": 900, "h": 900},
    {"slot": 3, "x": 80, "y": 1068, "w": 900, "h": 900}, {"slot": 4, "x": 1068, "y": 1068, "w": 900, "h": 900}]})";

// Without a spec argument the key is left out altogether, so the view has to rely on the spec it
// fetches.
Json info_with(Json items, const char* spec = nullptr) {
  Json info = {{"isComposition", true}, {"rootId", root_id}, {"items", std::move(items)}};
  if (spec) info["spec"] = *js::parse(spec);
  return info;
}

struct CompositionLayoutTest : ::testing::Test {
  testkit::RendererApp app;

  // Calling this again redraws the mounted view with new props, so frames and open requests carry
  // over from the previous call.
  void show(Json info, double size = 800) {
    app.render(ui::view<render::CompositionLayout>({model::read_content_composition(info), size, false}));
    app.flush();
  }
  std::vector<ui::NodeId> cells() const { return app.dom.by_class("velkor-composition-slot"); }
  // Uses at(), so a missing cell throws and fails the test rather than reading past the end of the
  // list.
  std::vector<std::string> cell_box(std::size_t k) const {
    auto cell = cells().at(k);
    return {app.dom.style(cell, "left"), app.dom.style(cell, "top"), app.dom.style(cell, "width"),
            app.dom.style(cell, "height")};
  }
  // Reads the frames inside slot cells and so leaves out the root, which app.frame_titles() would
  // include.
  std::vector<std::string> cell_titles() const {
    std::vector<std::string> titles;
    for (auto cell : cells()) titles.push_back(app.attribute(app.dom.first_by_tag("iframe", cell), "title"));
    return titles;
  }
};

}  // namespace

TEST_F(CompositionLayoutTest, SlotsLandWhereTheSpecPutsThem) {
  show(info_with({item_a, item_b, item_c}, four_slots));
  // Three items meet four slots, and the slot without an item gets no cell.
  ASSERT_EQ(cells().size(), 3u);
  EXPECT_EQ(cell_titles(), (std::vector<std::string>{item_a, item_b, item_c}));
  EXPECT_EQ(cell_box(0), (std::vector<std::string>{"31px", "31px", "352px", "352px"}));
  EXPECT_EQ(cell_box(1), (std::vector<std::string>{"417px", "31px", "352px", "352px"}));
  EXPECT_EQ(cell_box(2), (std::vector<std::string>{"31px", "417px", "352px", "352px"}));
  auto frame = app.dom.first_by_tag("iframe", cells().front());
  EXPECT_TRUE(app.dom.has_class(frame, "velkor-inscription-iframe"));
  // Frames within a layout may run scripts and nothing more. A root shown alone as a plain frame
  // gets the full sandbox value instead.
  EXPECT_EQ(app.attribute(frame, "sandbox"), "allow-scripts");
  EXPECT_EQ(app.attribute(frame, "src"), testkit::frame_address(item_a));
}

TEST_F(CompositionLayoutTest, RootFrameLiesUnderTheSlots) {
  show(info_with({item_a}, four_slots), 600);
  auto root = app.dom.first_by_class("velkor-composition-root");
  ASSERT_NE(root, 0u);
  EXPECT_EQ(app.attribute(root, "title"), root_id);
  EXPECT_EQ(app.attribute(root, "src"), testkit::frame_address(root_id));
  EXPECT_EQ(app.attribute(root, "sandbox"), "allow-scripts");
  EXPECT_TRUE(app.dom.has_class(root, "velkor-inscription-iframe"));
  auto container = app.dom.parent(root);
  // The root sits in the layers container, and the sized composition element is one level above
  // that.
  EXPECT_TRUE(app.dom.has_class(container, "velkor-composition-layers"));
  EXPECT_TRUE(app.dom.has_class(app.dom.parent(container), "velkor-composition"));
  EXPECT_EQ(app.dom.style(app.dom.parent(container), "width"), "600px");
}

TEST_F(CompositionLayoutTest, TheSpecRequestGoesOutEvenWithAnOwnSpecAndItsAnswerIsUnused) {
  show(info_with({item_a}, four_slots));
  ASSERT_EQ(app.transport.requests().size(), 1u);
  EXPECT_EQ(app.transport.requests()[0].request.url, "https://velkor.io/api/viewer-api/content-spec/" + root_id);
  EXPECT_EQ(app.transport.requests()[0].request.cache, platform::CacheMode::Default);
  // This spec would move the cell to 0, 0 at 10 units a side, so the unchanged box proves that the
  // composition's own spec stays in force.
  app.answer("content-spec", 200, R"({"slots": [{"x": 0, "y": 0, "w": 10, "h": 10}]})");
  EXPECT_EQ(cell_box(0), (std::vector<std::string>{"31px", "31px", "352px", "352px"}));
}

TEST_F(CompositionLayoutTest, IdsOfTheRecordStayOneSegmentOfTheirResource) {
  // The slashes and the question mark would otherwise change the path or start a query. Encoded as
  // %2F and %3F they stay part of the id, in the spec request as well as in both frame addresses.
  const std::string hostile = "../../x?";
  Json info = info_with(Json::array({Json{{"id", hostile}, {"slot", 1}}}), four_slots);
  info["rootId"] = hostile;
  show(info);
  ASSERT_EQ(app.transport.requests().size(), 1u);
  EXPECT_EQ(app.transport.requests()[0].request.url, "https://velkor.io/api/viewer-api/content-spec/..%2F..%2Fx%3F");
  const std::string frame = "https://velkor.io/api/inscription/..%2F..%2Fx%3F?viewer=1&embed=1";
  EXPECT_EQ(app.attribute(app.dom.first_by_tag("iframe", cells().at(0)), "src"), frame);
  EXPECT_EQ(app.attribute(app.dom.first_by_class("velkor-composition-root"), "src"), frame);
}

TEST_F(CompositionLayoutTest, WithoutSlotsTheRootIsAPlainFrame) {
  show(info_with({item_a}));
  // Until the content spec arrives.
  EXPECT_EQ(app.frame_titles(), std::vector<std::string>{root_id});
  EXPECT_EQ(app.attribute(app.frames().front(), "sandbox"), testkit::full_sandbox);
  // None of these holds a usable slot list: one is empty, one is an object instead of an array,
  // one is an error record and one is not JSON. The root frame has to stay in all four.
  for (const char* spec : {R"({"slots": []})", R"({"slots": {"0": {}}})", R"({"error": "not found"})", "oops"}) {
    testkit::RendererApp fresh;
    fresh.render(
        ui::view<render::CompositionLayout>({model::read_content_composition(info_with({item_a})), 800, false}));
    fresh.flush();
    fresh.answer("content-spec", 404, spec);
    EXPECT_EQ(fresh.frame_titles(), std::vector<std::string>{root_id}) << spec;
  }
}

TEST_F(CompositionLayoutTest, ASpecOneLevelDownInItsWrapper) {
  show(info_with({item_a}));
  // The nested width of 2048 is not used, so the layout size falls back to the drawing size of
  // 800. The scale is then 1 and x = 100 lands at 100px, where 2048 would have given 39px.
  app.answer("content-spec", 200, R"({"detected": true, "spec": {"layoutName": "Case", "layout": {"width": 2048},
      "label": {"area": {"x": 0, "y": 0, "w": 100, "h": 100}},
      "slots": [{"slot": 1, "x": 100, "y": 50, "w": 200, "h": 300}]}})");
  // Slots and the layout name are found below; size and label are read at the top only.
  EXPECT_EQ(cell_box(0), (std::vector<std::string>{"100px", "50px", "200px", "300px"}));
  // The nested layout name selects the case drawing, which takes the place of the root frame.
  EXPECT_EQ(app.dom.first_by_class("velkor-composition-root"), 0u);
  EXPECT_EQ(app.transport.requests().back().request.url,
            "https://velkor.io/api/inscription/" + root_id + "?raw=1&base=1");
  EXPECT_EQ(app.transport.open_count(), 1u);  // the case base document, and no summary
}

TEST_F(CompositionLayoutTest, CaseLayoutDrawsTheCaseSurfaceBehind) {
  // The name matches in any mix of upper and lower case.
  show(info_with({item_a}, R"({"layoutName": "CASE", "slots": [{"x": 0, "y": 0, "w": 400, "h": 400}]})"));
  app.answer("raw=1&base=1", 200, R"(<img class="layer" src="case.png">)");
  auto surface = app.dom.first_by_class("velkor-case-surface");
  ASSERT_NE(surface, 0u);
  EXPECT_TRUE(app.dom.has_class(app.dom.parent(surface), "velkor-composition-layers"));
  auto layer = app.dom.first_by_tag("img", surface);
  EXPECT_TRUE(app.dom.has_class(layer, "velkor-case-layer"));
  EXPECT_EQ(app.attribute(layer, "src"), "https://velkor.io/api/inscription/case.png");
  EXPECT_EQ(cell_titles(), std::vector<std::string>{item_a});

  // The whole name has to match, so a longer word or a trailing space keeps the ordinary root
  // frame.
  for (const char* name : {"casebook", "case "}) {
    testkit::RendererApp fresh;
    Json info = info_with({item_a});
    info["spec"] = {{"layoutName", name}, {"slots", {{{"x", 0}, {"y", 0}, {"w", 1}, {"h", 1}}}}};
    fresh.render(ui::view<render::CompositionLayout>({model::read_content_composition(info), 800, false}));
    fresh.flush();
    EXPECT_NE(fresh.dom.first_by_class("velkor-composition-root"), 0u) << name;
  }
}

TEST_F(CompositionLayoutTest, LabelForTheFirstItemAfterSorting) {
  const char* spec = R"({"layout": {"width": 2048, "height": 2048},
      "label": {"area": {"x": 100, "y": 1500, "w": 1000, "h": 200}, "template": {"id": "velkor-case-label-v1"}},
      "slots": [{"slot": 1, "x": 0, "y": 0, "w": 10, "h": 10}]})";
  // The items are listed out of order on purpose. Offset 1 sorts before offset 5, so the label
  // must ask for "first" although "second" comes first in the list.
  show(info_with(*js::parse(R"([{"id": "second", "offset": 5}, {"id": "first", "offset": 1}])"), spec));
  ASSERT_EQ(app.transport.open_count(), 2u);
  EXPECT_EQ(app.transport.requests()[1].request.url, "https://velkor.io/api/viewer-api/content-summary/first");
  app.answer("content-summary", 200, R"({"display": {"collection": "Cases"}})");
  auto label = app.dom.first_by_class("velkor-trait-label");
  ASSERT_NE(label, 0u);
  // The position is a percentage of the layout, not pixels. 12.109375% of 2048 is 248 and
  // 73.33984375% is 1502, so the label starts a little inside its area, whose corner is at 100,
  // 1500.
  EXPECT_EQ(app.dom.style(label, "left"), "12.109375%");
  EXPECT_EQ(app.dom.style(label, "top"), "73.33984375%");
  EXPECT_EQ(app.attribute(label, "data-template"), "velkor-case-label-v1");
  EXPECT_TRUE(app.dom.has_class(app.dom.by_text("ID: first"), "velkor-trait-label-id"));
}

TEST_F(CompositionLayoutTest, NoLabelWhenTheFirstItemIsEmptyOrTheAreaUnreadable) {
  const char* spec =
      R"({"label": {"area": {"x": 1, "y": 1, "w": 1, "h": 1}}, "slots": [{"x": 0, "y": 0, "w": 1, "h": 1}]})";
  // The empty entry still takes up slot 1. If it were skipped, the second item would move into the
  // slot and a label would be requested for it.
  show(info_with({"", item_b}, spec));
  EXPECT_EQ(app.transport.requests().size(), 1u);  // the content spec only
  EXPECT_TRUE(cells().empty());                    // slot 1 holds the empty entry

  testkit::RendererApp fresh;
  fresh.render(ui::view<render::CompositionLayout>(
      {model::read_content_composition(
           info_with({item_a}, R"({"label": {"area": {"x": "left"}}, "slots": [{"x": 0, "y": 0, "w": 1, "h": 1}]})")),
       800, false}));
  fresh.flush();
  // The area cannot be read, so the label is given up before its summary is requested.
  EXPECT_EQ(fresh.transport.requests().size(), 1u);
}

TEST_F(CompositionLayoutTest, BadGeometryAndItemListsFallBackQuietly) {
  // Slots without a number pair with items by position. The second has a coordinate that is not a
  // number and the third has no x, so their items are not drawn. The fourth reads null and the
  // empty string as 0 and takes its size from width and height. The last three entries have no
  // item left to hold.
  show(info_with({item_a, item_b, item_c, "d"}, R"({"layout": {"width": 0, "height": "wide"}, "slots": [
      {"x": 10, "y": 20, "w": 30, "h": 40}, {"x": "ten", "y": 0, "w": 1, "h": 1}, {"y": 0, "w": 1, "h": 1},
      {"x": null, "y": "", "width": 5, "height": 6}, "not a slot", 7, null]})"));
  // W and H fall back to the drawing size, so coordinates count as pixels.
  EXPECT_EQ(cell_titles(), (std::vector<std::string>{item_a, "d"}));
  EXPECT_EQ(cell_box(0), (std::vector<std::string>{"10px", "20px", "30px", "40px"}));
  EXPECT_EQ(cell_box(1), (std::vector<std::string>{"0px", "0px", "5px", "6px"}));

  // A string, an object and a list of unusable entries all amount to no items. The root is then
  // the single frame, even though the spec has four good slots.
  for (const char* items : {R"({"items": "a,b"})", R"({"items": {"a": 1}})", R"({"items": [null, 5, {}, []]})"}) {
    testkit::RendererApp fresh;
    Json info = *js::parse(items);
    info["rootId"] = root_id;
    info["spec"] = *js::parse(four_slots);
    fresh.render(ui::view<render::CompositionLayout>({model::read_content_composition(info), 800, false}));
    fresh.flush();
    EXPECT_EQ(fresh.frame_titles(), std::vector<std::string>{root_id}) << items;
  }
}

TEST_F(CompositionLayoutTest, FramesKeepTheirDocumentsAcrossRedraws) {
  show(info_with({item_a, item_b}, four_slots), 800);
  auto before = app.frames();
  show(info_with({item_a, item_b}, four_slots), 400);
  // The node ids must be the same ones, because an iframe that is created again loads its document
  // again and loses its state.
  EXPECT_EQ(app.frames(), before);
  // Halving the size scales from the layout again instead of halving rounded pixels: 1068 * 400 /
  // 2048 = 208.59 gives 209, and 80 gives 15.6, so 16.
  EXPECT_EQ(cell_box(1), (std::vector<std::string>{"209px", "16px", "176px", "176px"}));

  show(info_with({item_a, item_c}, four_slots), 400);
  auto after = app.frames();
  EXPECT_EQ(after[0], before[0]);  // root
  EXPECT_EQ(after[1], before[1]);  // item_a in slot 1
  // Slot 2 now holds a different item, so its frame is replaced while its neighbours keep theirs.
  EXPECT_NE(after[2], before[2]);
  EXPECT_EQ(app.transport.requests().size(), 1u);  // same root: no new spec request
}

TEST_F(CompositionLayoutTest, FetchedSpecStaysUntilTheNewRootsAnswerAndStaleAnswersDrop) {
  show(info_with({item_a}));
  app.answer("content-spec", 200, four_slots);
  ASSERT_EQ(cells().size(), 1u);

  Json other = info_with({item_b});
  other["rootId"] = "other-root";
  show(other);
  EXPECT_EQ(cell_titles(), std::vector<std::string>{item_b});  // laid out with the old spec meanwhile
  show(info_with({item_a}));
  // The view has gone back to the first root, so this answer is stale. Its empty slot list would
  // remove the cell if it were applied.
  app.transport.respond(app.transport.open_request("content-spec/other-root"), 200, R"({"slots": []})");
  app.flush();
  EXPECT_EQ(cells().size(), 1u);

  // Replacing the view unmounts it while the latest spec request is still open. The answer below
  // then has no view to update and must not bring frames back.
  app.render(ui::h("p"));
  app.flush();
  app.answer("content-spec/" + root_id, 200, four_slots);
  EXPECT_TRUE(app.frames().empty());
}
