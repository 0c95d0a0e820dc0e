/*
 * Drives SuitcaseRuntime through a recording test DOM. Dragging the overlay turns the lid; the
 * shelf shows once the lid reaches the threshold angle, but its cards are made only when the lid
 * has been fully open and stay until it is fully shut. Storage slots are drawn from the same
 * numbered children whatever the lid does. The fixture's helpers render the view, send pointer and
 * scroll events and flush, so results can be read right after them. Several tests count child
 * views or DOM operations to show that a move does not redraw costly content.
 */
#include <gtest/gtest.h>

#include "render/suitcase_runtime.h"
#include "runtime_groups.h"
#include "runtime_pointer.h"
#include "testing/test_app.h"

using namespace velkor;
using js::Json;
using render::RuntimeProps;
using render::SuitcaseRuntime;
using testkit::pointer;
using ui::NodeId;

namespace {

// Counts how often child views are created, to show that cards keep theirs.
struct ChildProbe : ui::View<std::string> {
  // Both counters are shared by all probes and live on between tests, so a test zeroes them after
  // its setup and before the part it measures.
  inline static int created = 0;
  inline static int rendered = 0;
  ui::Element render() override {
    ++rendered;
    return ui::h("span").cls("child-view").text(props());
  }
  // Counts mounts apart from redraws: a card that keeps its child may redraw it, but must not
  // mount it again.
  void mounted() override { ++created; }
};

render::ChildRenderer probe_renderer() {
  return [](const model::StructuralGroup& group, double size) {
    // Puts the size into the text, so a test can also see the size the view asked for.
    return ui::view<ChildProbe>(group.specId + "@" + js::number_text(size));
  };
}

Json suitcase_spec() {
  return {
      {"runtime", {{"component", "suitcase"}}},
      {"assets",
       {{"storage", "/storage.png"}, {"caseTemplate", "case0i0"}, {"lidClosed", "https://cdn.example/closed.png"}}}};
}

struct SuitcaseTest : testing::Test {
  testkit::TestApp app;
  testkit::RecordingDom& dom = app.dom;

  void show(model::StructuralGroup root, Json spec = suitcase_spec(), bool interactive = true,
            render::ChildRenderer renderer = probe_renderer()) {
    // The fixed "suitcase" string lets a repeated show update the mounted view. Tests that want a
    // shut lid again render a plain div in between.
    app.render(ui::view<SuitcaseRuntime>(
        RuntimeProps{model::read_spec_record(spec), std::move(root), 800, std::move(renderer), interactive},
        "suitcase"));
  }
  NodeId overlay() { return dom.first_by_class("suitcase-overlay"); }
  NodeId shelf() { return dom.first_by_class("suitcase-shelf"); }
  // The shelf is built once and hidden below the threshold.
  bool shelf_shown() { return shelf() && dom.style(shelf(), "visibility") != "hidden"; }
  std::string lid_transform() { return dom.style(dom.first_by_class("suitcase-lid"), "transform"); }
  // Drags the lid with pointer 1 from y 500 by dy (up is negative), optionally releasing.
  void drag_lid(double dy, bool release = true) {
    pointer(dom, overlay(), "pointerdown", 300, 500);
    pointer(dom, overlay(), "pointermove", 300, 500 + dy);
    if (release) pointer(dom, overlay(), "pointerup", 300, 500 + dy);
    app.flush();
  }
  std::vector<std::string> numbers(std::string_view cls) {
    std::vector<std::string> out;
    // Reads the attribute in document order and expects it on each node of that class.
    for (NodeId node : dom.by_class(cls)) out.push_back(*dom.attribute(node, "data-structural-number"));
    return out;
  }
  void scroll_shelf_to(double left) {
    // Sets the position first and then sends the event by hand, because the view reads the new
    // position while it handles the scroll.
    dom.set_scroll(shelf(), {.left = left});
    ui::Event event;
    event.type = "scroll";
    dom.dispatch(shelf(), event);
    app.flush();
  }
};

}  // namespace

TEST_F(SuitcaseTest, CanvasScalesIntoTheSquare) {
  show(testkit::numbered_root(2));
  NodeId box = dom.first_by_class("suitcase-runtime");
  EXPECT_EQ(dom.style(box, "width"), "800px");
  EXPECT_TRUE(dom.has_class(box, "velkor-runtime-box"));
  NodeId canvas = dom.first_by_class("suitcase-canvas");
  // The canvas is drawn at a fixed size of 2048 and scaled as a whole: 800 / 2048 = 0.390625.
  EXPECT_EQ(dom.style(canvas, "transform"), "scale(0.390625)");
  EXPECT_TRUE(dom.has_class(canvas, "velkor-runtime-canvas"));
  EXPECT_EQ(dom.style(canvas, "perspective"), "");
  auto pictures = dom.by_tag("img", canvas);
  // A path from the root and a bare id both become full addresses on the same host, the id through
  // the inscription route.
  EXPECT_EQ(dom.attribute(pictures[0], "src"), "https://velkor.io/storage.png");
  EXPECT_EQ(dom.attribute(pictures[0], "alt"), "");
  EXPECT_TRUE(dom.has_class(pictures[0], "velkor-runtime-picture"));
  EXPECT_EQ(dom.attribute(pictures[1], "src"), "https://velkor.io/api/inscription/case0i0?raw=1");
  EXPECT_TRUE(dom.has_class(pictures[1], "velkor-slot-picture"));
}

TEST_F(SuitcaseTest, StorageSlotsFromTheBottomRowUp) {
  show(testkit::numbered_root(49));
  auto slots = dom.by_class("suitcase-slot");
  // Asserted because the table below indexes up to 47.
  ASSERT_EQ(slots.size(), 48u);  // 49 has no slot
  struct Case {
    std::size_t index;
    const char *left, *top, *z;
  };
  // The index is the child's number minus 1, so index 11 is number 12, the top of the first
  // column, and index 12 starts the second column at the bottom.
  const Case cases[] = {{0, "203px", "1622.0000000004px", "200"},
                        {11, "203px", "1010px", "211"},
                        {12, "613px", "1622.0000000004px", "200"},
                        {47, "1448px", "1010px", "211"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(dom.style(slots[c.index], "left"), c.left);
    EXPECT_EQ(dom.style(slots[c.index], "top"), c.top);
    EXPECT_EQ(dom.style(slots[c.index], "z-index"), c.z);
    EXPECT_EQ(dom.style(slots[c.index], "width"), "400px");
    EXPECT_EQ(*dom.attribute(slots[c.index], "data-structural-number"), std::to_string(c.index + 1));
  }
  EXPECT_EQ(dom.attribute(slots[0], "title"), "child-1");
}

TEST_F(SuitcaseTest, SparseNumbersFillTheirOwnSlotsAndPackTheShelf) {
  // Given out of order on purpose: both slots and cards come out sorted by number.
  show(testkit::root_group({testkit::child_group(7, "seven", "SER-7"), testkit::child_group(3, "three")}));
  EXPECT_EQ(numbers("suitcase-slot"), (std::vector<std::string>{"3", "7"}));
  auto slots = dom.by_class("suitcase-slot");
  EXPECT_EQ(dom.attribute(slots[1], "title"), "SER-7");
  // Slot 3 is the third row from below, so 12 - 3 = 9 steps lie between it and the top row.
  EXPECT_EQ(dom.style(slots[0], "top"), js::number_text(1010 + 9 * 55.6363636364) + "px");

  drag_lid(-200);
  auto cards = dom.by_class("suitcase-card");
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(dom.style(cards[0], "left"), "42px");
  // Numbers 3 and 7 take the first two places on the shelf, one pitch of 736 apart; the gap in the
  // numbers leaves no gap between cards.
  EXPECT_EQ(dom.style(cards[1], "left"), "778px");
  // Without a serial text the card falls back to its number for the title.
  EXPECT_EQ(dom.attribute(dom.children(cards[0])[0], "title"), "Case 3");
  EXPECT_EQ(dom.attribute(dom.children(cards[1])[0], "title"), "SER-7");
  EXPECT_EQ(dom.text_content(cards[0]), "three@600");
}

TEST_F(SuitcaseTest, DraggingUpOpensTheLidAndShowsTheShelf) {
  show(testkit::numbered_root(3));
  EXPECT_EQ(lid_transform(), "rotateX(-180deg)");
  ASSERT_NE(shelf(), 0u);
  EXPECT_EQ(dom.style(shelf(), "visibility"), "hidden");

  // -180 + 100 = -80 is exactly the threshold, which still counts as shown. The lid has not been
  // at its open end yet, so there are no cards and no buttons.
  drag_lid(-100, false);
  EXPECT_EQ(dom.captured_pointer(overlay()), 1);
  EXPECT_EQ(lid_transform(), "rotateX(-80deg)");
  EXPECT_TRUE(shelf_shown());  // shown at the threshold, still without cards
  EXPECT_TRUE(dom.by_class("suitcase-card").empty());
  EXPECT_EQ(dom.first_by_class("suitcase-next"), 0u);

  pointer(dom, overlay(), "pointerup", 300, 400);
  app.flush();
  EXPECT_FALSE(dom.captured_pointer(overlay()));
  // Released at -80, above the midpoint of -90, the lid opens the rest of the way, and this sets
  // the open flag that brings the cards.
  EXPECT_EQ(lid_transform(), "rotateX(0deg)");
  EXPECT_EQ(numbers("suitcase-card"), (std::vector<std::string>{"1", "2", "3"}));
  // Three cards: 784 + 2 * 736 = 2256.
  EXPECT_EQ(dom.style(dom.first_by_class("suitcase-shelf-content"), "width"), "2256px");
  EXPECT_NE(dom.first_by_class("suitcase-next"), 0u);
}

TEST_F(SuitcaseTest, LidFollowsThePointerClampedAndSnapsAtTheMidpoint) {
  struct Case {
    double dy;
    const char *following, *rest;
  };
  // The pair -80 and -90 surrounds the midpoint: -100 falls shut while exactly -90 opens. The
  // large values run into the ends and are clamped.
  const Case cases[] = {{-80, "rotateX(-100deg)", "rotateX(-180deg)"},
                        {-90, "rotateX(-90deg)", "rotateX(0deg)"},
                        {-400, "rotateX(0deg)", "rotateX(0deg)"},
                        {300, "rotateX(-180deg)", "rotateX(-180deg)"},
                        {0, "rotateX(-180deg)", "rotateX(-180deg)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dy);
    app.render(ui::h("div"));
    // A new suitcase for each row, so every drag starts from -180 and not from where the last one
    // came to rest.
    show(testkit::numbered_root(3));
    drag_lid(c.dy, false);
    EXPECT_EQ(lid_transform(), c.following);
    pointer(dom, overlay(), "pointerup", 300, 500 + c.dy);
    app.flush();
    EXPECT_EQ(lid_transform(), c.rest);
  }
}

TEST_F(SuitcaseTest, OpenLidKeepsItsCardsUntilItIsShut) {
  show(testkit::numbered_root(3));
  drag_lid(-200);
  // The angle lies between the ends, so the open flag and the cards stay as they were.
  drag_lid(60, false);  // down to -60: still open
  EXPECT_EQ(dom.by_class("suitcase-card").size(), 3u);
  pointer(dom, overlay(), "pointermove", 300, 600);  // -160: below the threshold
  app.flush();
  EXPECT_FALSE(shelf_shown());
  EXPECT_EQ(dom.by_class("suitcase-card", shelf()).size(), 3u);  // hidden with the shelf
  EXPECT_NE(dom.first_by_class("suitcase-next"), 0u);            // the buttons follow the open flag
  click(dom, dom.first_by_class("suitcase-next"));               // and do nothing without a shelf
  EXPECT_TRUE(dom.scroll_calls().empty());
  // The release below the midpoint shuts the lid; reaching the closed end clears the flag, and
  // cards and buttons go with it.
  pointer(dom, overlay(), "pointerup", 300, 600);
  app.flush();
  EXPECT_EQ(lid_transform(), "rotateX(-180deg)");
  EXPECT_EQ(dom.first_by_class("suitcase-next"), 0u);
  EXPECT_TRUE(dom.by_class("suitcase-card").empty());
}

TEST_F(SuitcaseTest, OnlyTheDraggingPointerCounts) {
  show(testkit::numbered_root(3));
  pointer(dom, overlay(), "pointerdown", 300, 500, 1);
  pointer(dom, overlay(), "pointerdown", 300, 500, 2);  // a second pointer starts nothing
  // Had this pointer counted, its 200 px upwards would have opened the lid.
  pointer(dom, overlay(), "pointermove", 300, 300, 2);
  pointer(dom, overlay(), "pointerup", 300, 300, 2);
  app.flush();
  EXPECT_EQ(lid_transform(), "rotateX(-180deg)");
  pointer(dom, overlay(), "pointermove", 300, 450, 1);
  // The angle is taken from the distance to the press at 500, not added up move by move: -180 + 80
  // = -100.
  pointer(dom, overlay(), "pointermove", 300, 420, 1);
  app.flush();
  EXPECT_EQ(lid_transform(), "rotateX(-100deg)");
  // Unlike the slab, which stays where a cancel leaves it, the lid must come to rest at an end.
  pointer(dom, overlay(), "pointercancel", 300, 420, 1);  // cancel snaps like a release
  app.flush();
  EXPECT_EQ(lid_transform(), "rotateX(-180deg)");
}

TEST_F(SuitcaseTest, ShelfDrawsOnlyItsWindow) {
  show(testkit::numbered_root(25));
  drag_lid(-200);
  // The pairs are the first and last child numbers shown, both counted from 1, so the range {1,
  // 11} of the window rule reads here as 2 to 11.
  const std::pair<double, std::pair<int, int>> cases[] = {
      {0, {1, 10}}, {778, {1, 10}}, {1514, {2, 11}}, {2250, {3, 12}}, {20000, {16, 25}}};
  for (auto [left, range] : cases) {
    SCOPED_TRACE(left);
    scroll_shelf_to(left);
    auto shown = numbers("suitcase-card");
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown.front(), std::to_string(range.first));
    EXPECT_EQ(shown.back(), std::to_string(range.second));
  }
  // The content stays as wide as all 25 cards, so the scroll range does not change while cards
  // come and go.
  EXPECT_EQ(dom.style(dom.first_by_class("suitcase-shelf-content"), "width"), "18448px");
  EXPECT_EQ(dom.style(dom.by_class("suitcase-card").back(), "left"), "17706px");
}

TEST_F(SuitcaseTest, CardsThatStayInTheWindowKeepTheirChildViews) {
  show(testkit::numbered_root(25));
  drag_lid(-200);
  ChildProbe::created = 0;
  std::vector<NodeId> before = dom.by_class("suitcase-card");
  // Moves the window from cards 1 to 10 on to cards 2 to 11.
  scroll_shelf_to(1514);
  std::vector<NodeId> after = dom.by_class("suitcase-card");
  // The same node moved up one place. Matching cards by position instead of by child would reuse
  // the nodes for other children and mount their views anew.
  EXPECT_EQ(after[0], before[1]);
  EXPECT_EQ(ChildProbe::created, 1);  // only card 11 is new
}

TEST_F(SuitcaseTest, LidMovesThatShowOrHideNothingLeaveTheCardsAlone) {
  show(testkit::numbered_root(25));
  drag_lid(-200);
  ChildProbe::rendered = 0;
  pointer(dom, overlay(), "pointerdown", 300, 500);
  // All these angles lie between 0 and the threshold of -80, and the last step goes back up, so
  // nothing has to appear or vanish.
  for (int dy : {10, 30, 50, 70, 40}) {
    pointer(dom, overlay(), "pointermove", 300, 500 + dy);
    app.flush();
    EXPECT_EQ(lid_transform(), "rotateX(-" + std::to_string(dy) + "deg)");
  }
  // The lid's angle has to reach the DOM without redrawing the cards, as each of them may hold a
  // costly child view.
  EXPECT_EQ(ChildProbe::rendered, 0);
  EXPECT_EQ(dom.by_class("suitcase-card").size(), 10u);
  pointer(dom, overlay(), "pointermove", 300, 600);  // below the threshold: the shelf hides
  app.flush();
  EXPECT_FALSE(shelf_shown());
  EXPECT_EQ(lid_transform(), "rotateX(-100deg)");
}

TEST_F(SuitcaseTest, CrossingTheShelfThresholdOnlyHidesAndShowsTheShelf) {
  show(testkit::numbered_root(25));
  drag_lid(-200);
  NodeId built = shelf();
  std::vector<NodeId> cards = dom.by_class("suitcase-card");
  ChildProbe::rendered = 0;
  dom.clear_operations();
  pointer(dom, overlay(), "pointerdown", 300, 500);
  // 79 and 81 lie on either side of the threshold of -80, so each step after the first hides or
  // shows the shelf once.
  for (int dy : {79, 81, 79, 81, 79}) {
    SCOPED_TRACE(dy);
    pointer(dom, overlay(), "pointermove", 300, 500 + dy);
    // There is no flush in this loop: the handler writes the style to the DOM itself, so the
    // result has to be there at once.
    EXPECT_FALSE(app.root.has_pending_work()) << "nothing is redrawn";
    EXPECT_EQ(shelf_shown(), dy < 80);
  }
  // The same nodes after four crossings: the shelf is switched by its visibility and not built
  // again.
  EXPECT_EQ(shelf(), built);
  EXPECT_EQ(dom.by_class("suitcase-card"), cards);
  EXPECT_EQ(ChildProbe::rendered, 0);
  EXPECT_EQ(dom.operations(), std::vector<std::string>{}) << "no element made, moved or removed";
}

TEST_F(SuitcaseTest, AShelfHiddenWhileScrolledComesBackAtItsFirstCards) {
  show(testkit::numbered_root(25));
  drag_lid(-200);
  // The widths make this shelf scrollable: 18448 is the content of 25 cards, and the part in view
  // is 1449 wide.
  dom.set_scroll(shelf(), {.left = 20000, .client_width = 1449, .scroll_width = 18448});
  ui::Event scrolled;
  scrolled.type = "scroll";
  dom.dispatch(shelf(), scrolled);
  app.flush();
  // The position lies past the end, so the window is pulled back to the last ten cards, 16 to 25.
  ASSERT_EQ(numbers("suitcase-card").front(), "16");
  drag_lid(90, false);  // down to -90, still open
  EXPECT_FALSE(shelf_shown());
  ASSERT_EQ(dom.scroll_calls().size(), 1u);
  // An element hidden by visibility keeps its scroll position, so the view has to scroll it back
  // itself, by the whole distance of -20000. A smooth scroll would leave it on the way for a
  // while.
  EXPECT_EQ(dom.scroll_calls()[0].dx, -20000);
  EXPECT_EQ(dom.scroll_calls()[0].behavior, ui::ScrollBehavior::Instant);
  EXPECT_EQ(dom.scroll(shelf()).left, 0);
  pointer(dom, overlay(), "pointermove", 300, 400);
  app.flush();
  EXPECT_TRUE(shelf_shown());
  EXPECT_EQ(numbers("suitcase-card").front(), "1");
}

TEST_F(SuitcaseTest, ShelfWindowBelowOneShowsOneCard) {
  Json spec = suitcase_spec();
  // Zero is raised to 1, otherwise an open suitcase would show an empty shelf.
  spec["runtime"]["shelf"] = {{"virtualWindow", 0}};
  show(testkit::numbered_root(5), spec);
  drag_lid(-200);
  EXPECT_EQ(numbers("suitcase-card"), (std::vector<std::string>{"1"}));
}

TEST_F(SuitcaseTest, ShelfButtonsScrollByOnePitchSmoothly) {
  int outer_clicks = 0, outer_presses = 0;
  // The outer div stands for a page that reacts to clicks and presses of its own; the buttons must
  // keep theirs from reaching it. No child renderer is given, as the cards' content does not
  // matter here.
  app.render(ui::h("div")
                 .on("click", [&](ui::Event&) { ++outer_clicks; })
                 .on("pointerdown", [&](ui::Event&) { ++outer_presses; })
                 .child(ui::view<SuitcaseRuntime>(
                     RuntimeProps{model::read_spec_record(suitcase_spec()), testkit::numbered_root(4), 800})));
  drag_lid(-200);
  // The drag on the overlay may reach the outer div, so only presses after this point are judged.
  int presses_after_drag = outer_presses;
  auto labelled = [&](std::string_view label) {
    auto found = dom.all([&](NodeId node) { return dom.attribute(node, "aria-label") == label; });
    // Gives 0 unless exactly one element has the label, so a doubled button fails the checks
    // below.
    return found.size() == 1 ? found.front() : NodeId{0};
  };
  NodeId next = labelled("Next suitcase case");
  NodeId previous = labelled("Previous suitcase case");
  EXPECT_EQ(dom.text_content(next), "›");
  EXPECT_EQ(dom.text_content(previous), "‹");
  EXPECT_TRUE(dom.has_class(next, "suitcase-next"));  // placed on the right by the style sheet
  EXPECT_TRUE(dom.has_class(previous, "suitcase-previous"));
  pointer(dom, next, "pointerdown", 0, 0);
  click(dom, next);
  click(dom, previous);
  ASSERT_EQ(dom.scroll_calls().size(), 2u);
  EXPECT_EQ(dom.scroll_calls()[0].node, shelf());
  // One pitch between cards, 700 plus a gap of 36, so each click moves the shelf by one card.
  EXPECT_EQ(dom.scroll_calls()[0].dx, 736);
  EXPECT_EQ(dom.scroll_calls()[1].dx, -736);
  EXPECT_EQ(dom.scroll_calls()[0].behavior, ui::ScrollBehavior::Smooth);
  EXPECT_EQ(outer_clicks, 0);
  EXPECT_EQ(outer_presses, presses_after_drag);
}

TEST_F(SuitcaseTest, OneChildHasNoShelfButtonsAndNoneHasAnEmptyShelf) {
  show(testkit::numbered_root(1));
  drag_lid(-200);
  // With a single card there is nothing to scroll to, even though the lid is open.
  EXPECT_EQ(dom.first_by_class("suitcase-next"), 0u);
  EXPECT_EQ(numbers("suitcase-card"), (std::vector<std::string>{"1"}));

  app.render(ui::h("div"));
  show(testkit::root_group({}));
  drag_lid(-200);
  EXPECT_TRUE(dom.by_class("suitcase-slot").empty());
  EXPECT_TRUE(dom.by_class("suitcase-card").empty());
  // Only the two margins of 42 are left.
  EXPECT_EQ(dom.style(dom.first_by_class("suitcase-shelf-content"), "width"), "84px");
  EXPECT_EQ(dom.first_by_class("suitcase-previous"), 0u);
}

TEST_F(SuitcaseTest, ReopenedShelfStartsAtItsFirstCards) {
  show(testkit::numbered_root(25));
  drag_lid(-200);
  // Without this the test would prove nothing, as an unscrolled shelf starts at card 1 anyway.
  scroll_shelf_to(20000);
  drag_lid(200);  // closed: the shelf goes away
  drag_lid(-200);
  EXPECT_EQ(numbers("suitcase-card").front(), "1");
}

TEST_F(SuitcaseTest, NotInteractiveLetsThePointerThrough) {
  show(testkit::numbered_root(3), suitcase_spec(), false);
  EXPECT_EQ(dom.style(overlay(), "pointer-events"), "none");
  EXPECT_EQ(dom.style(overlay(), "cursor"), "default");
  EXPECT_EQ(dom.attribute(overlay(), "aria-label"), "Open or close suitcase");
  // The events go straight to the overlay in spite of its pointer-events style, so this checks
  // that the handlers ignore them as well.
  drag_lid(-200);
  EXPECT_EQ(lid_transform(), "rotateX(-180deg)");
  EXPECT_FALSE(dom.captured_pointer(overlay()));
}

TEST_F(SuitcaseTest, WithoutRendererCardsAreEmptyWithTheirTitles) {
  // A null renderer is allowed: the holder and its title are still made, only the child view is
  // left out.
  show(testkit::numbered_root(2), suitcase_spec(), true, nullptr);
  drag_lid(-200);
  auto cards = dom.by_class("suitcase-card");
  ASSERT_EQ(cards.size(), 2u);
  NodeId holder = dom.children(cards[0])[0];
  EXPECT_EQ(dom.attribute(holder, "title"), "Case 1");
  EXPECT_TRUE(dom.children(holder).empty());
}

TEST_F(SuitcaseTest, MissingAssetsLeavePicturesWithoutASource) {
  // The one asset given is a number, not a text, and so counts as missing too.
  show(testkit::numbered_root(2), Json{{"assets", {{"lidOpen", 12}}}});
  auto pictures = dom.by_tag("img");
  ASSERT_FALSE(pictures.empty());
  // The attribute is absent altogether, not set to an empty text.
  for (NodeId picture : pictures) EXPECT_FALSE(dom.attribute(picture, "src"));
}

TEST_F(SuitcaseTest, ParametersFromTheSpecShapeTheLid) {
  Json spec = suitcase_spec();
  spec["runtime"]["lid"] = {{"closedAngle", -120}, {"openAngle", -20}, {"hingeY", 900}};
  show(testkit::numbered_root(2), spec);
  NodeId lid = dom.first_by_class("suitcase-lid");
  EXPECT_EQ(dom.style(lid, "transform"), "rotateX(-120deg)");
  // The hinge height becomes the axis the lid turns around, in canvas units.
  EXPECT_EQ(dom.style(lid, "transform-origin"), "50% 900px");
  auto faces = dom.children(lid);
  ASSERT_GE(faces.size(), 2u);
  EXPECT_TRUE(dom.has_class(faces[0], "velkor-lid-closed"));
  EXPECT_TRUE(dom.has_class(faces[1], "velkor-lid-open"));
  // The midpoint comes from the angles in the spec, (-120 - 20) / 2 = -70. With the default ends,
  // -60 would open as well but come to rest at 0.
  drag_lid(-60);  // -60 is past the midpoint, -70
  EXPECT_EQ(lid_transform(), "rotateX(-20deg)");
}

TEST(SuitcaseBadInput, WrongTypesEverywhereDrawTheDefaults) {
  testkit::TestApp app;
  // Each record is replaced by a text or a list, so reading it has to fall back to the defaults
  // field by field.
  Json spec = {{"runtime", {{"lid", "open"}, {"shelf", {1, 2}}}},
               {"render", {{"storage", {{"geometry", {{"xCols", "wide"}, {"rows", {{"a", 1}}}}}}}}},
               {"assets", "none"}};
  auto root = testkit::numbered_root(3);
  // A negative number has no slot, and the third child loses its ids, so only the first child is
  // left for storage and shelf.
  root.children[1].group = -1;
  root.children[2].specId.clear();
  root.children[2].ids.clear();
  for (double size : {0.0, -20.0}) {
    app.render(
        ui::view<SuitcaseRuntime>(RuntimeProps{model::read_spec_record(spec), root, size}, std::to_string(size)));
    // A negative size counts as 0 and does not mirror the canvas with a negative scale.
    EXPECT_EQ(app.dom.style(app.dom.first_by_class("suitcase-canvas"), "transform"), "scale(0)");
    EXPECT_EQ(app.dom.by_class("suitcase-slot").size(), 1u);
    NodeId overlay = app.dom.first_by_class("suitcase-overlay");
    pointer(app.dom, overlay, "pointerdown", 0, 0);
    // 500 px upwards reach the default open angle from -180, which is needed for the card counted
    // below.
    pointer(app.dom, overlay, "pointermove", 0, -500);
    pointer(app.dom, overlay, "pointerup", 0, -500);
    app.flush();
    EXPECT_EQ(app.dom.by_class("suitcase-card").size(), 1u);
  }
}
