/*
 * Mounts the album runtime in a recording DOM and drives it as a user would, with clicks on the
 * cover and arrows and with wheel events, then reads the result from attributes and styles. Input
 * changes the album's state, a flush redraws it, and pages() condenses the drawn pages into
 * strings to compare. The fixture also listens outside the album, to see whether wheel events were
 * consumed.
 */
#include <gtest/gtest.h>

#include "render/album_runtime.h"
#include "runtime_groups.h"
#include "runtime_pointer.h"
#include "testing/test_app.h"

using namespace velkor;
using js::Json;
using render::AlbumRuntime;
using render::RuntimeProps;
using ui::NodeId;

namespace {

Json album_spec() {
  return {{"runtime", {{"component", "album"}}}, {"assets", {{"cover", "cover0i0"}, {"pageBackplate", "/plate.png"}}}};
}

// Writes the spec id and the size it was given into the page, so a test can check both from the
// text alone.
render::ChildRenderer page_renderer() {
  return [](const model::StructuralGroup& group, double size) {
    return ui::h("span").cls("page-view").text(group.specId + "@" + js::number_text(size));
  };
}

struct AlbumTest : testing::Test {
  testkit::TestApp app;
  testkit::RecordingDom& dom = app.dom;
  // Filled by a listener on the wrapper around the album, so it records the state of each event
  // after the album has handled it.
  std::vector<bool> wheel_prevented;  // as the events bubble out of the album

  // The fixed key "album" matters: a second call in one test updates the mounted runtime instead
  // of replacing it, so the open state and chosen page survive.
  void show(model::StructuralGroup root, Json spec = album_spec(), render::ChildRenderer renderer = page_renderer()) {
    app.render(
        ui::h("div")
            .on("wheel", [this](ui::Event& e) { wheel_prevented.push_back(e.default_prevented); })
            .child(ui::view<AlbumRuntime>(
                RuntimeProps{model::read_spec_record(spec), std::move(root), 800, std::move(renderer)}, "album")));
  }
  NodeId cover() { return dom.first_by_class("album-cover"); }
  // Searches inside the arrows box only, which exists just while the album is open, so open it
  // before asking for an arrow.
  NodeId arrow(std::string_view text) { return dom.by_text(text, dom.first_by_class("album-arrows")); }
  void click_arrow(std::string_view text) {
    click(dom, arrow(text));
    app.flush();
  }
  // Each drawn page as "<number>:<transform>|<opacity>|<z-index>".
  std::vector<std::string> pages() {
    // Keeps document order, so an index into the result is a place in the drawn window, not a page
    // number.
    std::vector<std::string> out;
    for (NodeId page : dom.by_class("album-page")) {
      out.push_back(*dom.attribute(page, "data-structural-number") + ":" + dom.style(page, "transform") + "|" +
                    dom.style(page, "opacity") + "|" + dom.style(page, "z-index"));
    }
    return out;
  }
};

// Expected tails of the pages() strings. The z-index falls from turned (150) to current (140) to
// coming (120), so turned pages lie on top. They apply to the default angle of -108.
const std::string turned = "translate3d(-12px,-7px,3px) rotateY(-108deg)|0.88|150";
const std::string current = "translate3d(0,0,0) rotateY(0deg)|1|140";
const std::string coming = "translate3d(12px,-7px,-34px) rotateY(6deg) scale(.975)|0.9|120";

}  // namespace

TEST_F(AlbumTest, StartsClosedWithTheCoverFlat) {
  show(testkit::numbered_root(5));
  EXPECT_TRUE(pages().empty());
  // A node id of 0 means that no such element exists: while closed, backplate and arrows are
  // absent, not just hidden.
  EXPECT_EQ(dom.first_by_class("album-backplate"), 0u);
  EXPECT_EQ(dom.first_by_class("album-arrows"), 0u);
  EXPECT_EQ(dom.style(cover(), "transform"), "rotateY(0deg)");
  EXPECT_EQ(dom.style(cover(), "pointer-events"), "auto");
  EXPECT_EQ(dom.attribute(cover(), "role"), "button");
  EXPECT_EQ(dom.attribute(cover(), "tabindex"), "0");
  EXPECT_EQ(dom.attribute(cover(), "aria-label"), "Open or close album");
  EXPECT_EQ(dom.attribute(dom.first_by_tag("img", cover()), "src"), "https://velkor.io/api/inscription/cover0i0?raw=1");
  NodeId canvas = dom.first_by_class("album-canvas");
  EXPECT_EQ(dom.style(canvas, "perspective"), "1900px");
  // The size of 800 passed by show divided by 2048 gives 0.390625.
  EXPECT_EQ(dom.style(canvas, "transform"), "scale(0.390625)");
}

TEST_F(AlbumTest, CoverOpensAndArrowsTurnThePages) {
  show(testkit::numbered_root(5));
  click(dom, cover());
  app.flush();
  EXPECT_EQ(dom.style(cover(), "transform"), "rotateY(-108deg)");
  EXPECT_EQ(dom.style(cover(), "pointer-events"), "none");
  EXPECT_EQ(dom.attribute(dom.first_by_class("album-backplate"), "src"), "https://velkor.io/plate.png");
  EXPECT_EQ(pages(), (std::vector<std::string>{"1:" + current, "2:" + coming}));
  // The page renderer receives 1988, not the 800 given to the runtime, because the canvas around
  // it is scaled.
  EXPECT_EQ(dom.text_content(dom.by_class("album-page")[0]), "child-1@1988");
  EXPECT_EQ(dom.attribute(dom.children(dom.by_class("album-page")[0])[0], "title"), "Album page 1");

  NodeId page_two = dom.by_class("album-page")[1];
  click_arrow("›");
  EXPECT_EQ(pages(), (std::vector<std::string>{"1:" + turned, "2:" + current, "3:" + coming}));
  EXPECT_EQ(dom.by_class("album-page")[1], page_two);  // a page that stays keeps its element

  // From page 2, three clicks reach page 5 and the other two do nothing. Four clicks back then
  // return to page 1, and one more closes the album.
  for (int i = 0; i < 5; ++i) click_arrow("›");
  EXPECT_EQ(pages(), (std::vector<std::string>{"4:" + turned, "5:" + current}));

  for (int i = 0; i < 4; ++i) click_arrow("‹");
  EXPECT_EQ(pages(), (std::vector<std::string>{"1:" + current, "2:" + coming}));
  click_arrow("‹");
  EXPECT_TRUE(pages().empty());
  EXPECT_EQ(dom.style(cover(), "transform"), "rotateY(0deg)");
  EXPECT_EQ(dom.first_by_class("album-arrows"), 0u);
  EXPECT_EQ(dom.first_by_class("album-backplate"), 0u);
}

TEST_F(AlbumTest, WheelIsConsumedWithOneStepPerEvent) {
  show(testkit::numbered_root(5));
  NodeId box = dom.first_by_class("album-runtime");
  testkit::wheel(dom, box, -30);  // closed: opens whatever the direction
  app.flush();
  EXPECT_EQ(pages().front(), "1:" + current);
  // Two events before one flush still count as two steps, from page 1 to page 3, and the sizes 4
  // and 120 turn one page each. Page 3 is at index 1 because turned page 2 comes first.
  testkit::wheel(dom, dom.first_by_class("album-canvas"), 4);
  testkit::wheel(dom, box, 120);
  app.flush();
  EXPECT_EQ(pages()[1], "3:" + current);
  testkit::wheel(dom, box, 0, 50);  // a purely horizontal scroll steps back
  app.flush();
  EXPECT_EQ(pages()[1], "2:" + current);
  EXPECT_EQ(wheel_prevented, (std::vector<bool>{true, true, true, true}));
}

TEST_F(AlbumTest, WindowParametersAndTurnAngle) {
  Json spec = album_spec();
  // With no neighbours kept, a step replaces the single drawn page. The turn angle is also applied
  // to the opened cover.
  spec["runtime"]["pages"] = {{"window", {{"before", 0}, {"after", 0}}}, {"turnAngle", -90}};
  show(testkit::numbered_root(5), spec);
  click(dom, cover());
  app.flush();
  click_arrow("›");
  EXPECT_EQ(pages(), (std::vector<std::string>{"2:" + current}));
  EXPECT_EQ(dom.style(cover(), "transform"), "rotateY(-90deg)");
}

TEST_F(AlbumTest, PagesOnlyUnderRenderRuntimeAreIgnored) {
  Json spec = album_spec();
  spec["render"] = {{"runtime", {{"pages", {{"window", {{"after", 3}}}}}}}};
  show(testkit::numbered_root(5), spec);
  click(dom, cover());
  app.flush();
  // Page 1 and the one following page of the default window; had the ignored setting of 3 been
  // read, four pages would be drawn.
  EXPECT_EQ(pages().size(), 2u);
}

TEST_F(AlbumTest, NoChildrenOpensToAnEmptyBook) {
  show(testkit::root_group({}));
  click(dom, cover());
  app.flush();
  EXPECT_NE(dom.first_by_class("album-backplate"), 0u);
  EXPECT_TRUE(pages().empty());
  // Forward has nowhere to go and leaves the book open; back closes it, which removes the arrows.
  click_arrow("›");
  EXPECT_NE(dom.first_by_class("album-arrows"), 0u);
  click_arrow("‹");
  EXPECT_EQ(dom.first_by_class("album-arrows"), 0u);
}

TEST_F(AlbumTest, NewChildrenKeepTheChosenPage) {
  show(testkit::numbered_root(5));
  click(dom, cover());
  app.flush();
  click_arrow("›");
  click_arrow("›");
  // Page 3 is current when the children change. It exists among the six new ones and stays chosen,
  // but not among 7 and 8.
  show(testkit::numbered_root(6));
  EXPECT_EQ(pages()[1], "3:" + current);
  show(testkit::root_group({testkit::child_group(7, "seven"), testkit::child_group(8, "eight")}));
  EXPECT_EQ(pages(),
            (std::vector<std::string>{"7:" + current, "8:" + coming}));  // no page 3: back to the first position
}

TEST_F(AlbumTest, WithoutRendererPagesAreEmptyWithTheirTitles) {
  // A null renderer must not be called; the titled holder is still drawn, without content.
  show(testkit::numbered_root(2), album_spec(), nullptr);
  click(dom, cover());
  app.flush();
  NodeId holder = dom.children(dom.by_class("album-page")[0])[0];
  EXPECT_EQ(dom.attribute(holder, "title"), "Album page 1");
  EXPECT_TRUE(dom.children(holder).empty());
}

TEST(AlbumBadInput, WrongTypesAndSizesDrawQuietly) {
  testkit::TestApp app;
  Json spec = {{"runtime", {{"pages", "many"}}}, {"assets", {{"cover", Json::array()}, {"pageBackplate", false}}}};
  for (double size : {0.0, -1.0}) {
    // The size serves as key, so each size mounts a fresh, closed album. With a shared key the
    // second wheel event would step an album that is already open.
    app.render(ui::view<AlbumRuntime>(RuntimeProps{model::read_spec_record(spec), testkit::numbered_root(2), size},
                                      std::to_string(size)));
    testkit::wheel(app.dom, app.dom.first_by_class("album-runtime"), 1);
    app.flush();
    // Zero and negative sizes both end at scale 0, and the unusable window setting falls back to
    // the default, which draws two pages.
    EXPECT_EQ(app.dom.style(app.dom.first_by_class("album-canvas"), "transform"), "scale(0)");
    EXPECT_EQ(app.dom.by_class("album-page").size(), 2u);
    // Assets that are not text leave the src attribute off entirely, rather than empty.
    for (NodeId picture : app.dom.by_tag("img")) EXPECT_FALSE(app.dom.attribute(picture, "src"));
  }
}
