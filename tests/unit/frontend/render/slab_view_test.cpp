/*
 * Drives TwoSidedSlab through a test DOM and reads back the styles it writes. A press on the hit
 * area starts a drag, moves turn the rotor without a transition, and the release either flips the
 * slab or snaps it to a half turn. Events change the view's state and the app's flush brings that
 * into the DOM, so the tests flush before they read a style. The rotation belongs to the mounted
 * view: it survives new props and is lost once something else is rendered in its place.
 */
#include <gtest/gtest.h>

#include "core/js_value.h"
#include "render/two_sided_slab.h"
#include "runtime_pointer.h"
#include "testing/test_app.h"

using namespace velkor;
using render::TwoSidedSlab;
using testkit::pointer;
using ui::NodeId;

namespace {

// Passes the same "slab" string on every call, so a second render updates the mounted slab instead
// of starting a new one at 0 degrees.
ui::Element slab(std::string front, std::string back, double size = 800) {
  return ui::view<TwoSidedSlab>(
      {ui::h("p").cls("front-view").text(std::move(front)), ui::h("p").cls("back-view").text(std::move(back)), size},
      "slab");
}

struct SlabTest : testing::Test {
  testkit::TestApp app;

  void SetUp() override { app.render(slab("F", "B")); }
  NodeId hit() { return app.dom.first_by_class("slab-hit-area"); }
  NodeId rotor() { return app.dom.first_by_class("slab-rotor"); }
  std::string transform() { return app.dom.style(rotor(), "transform"); }
  // Presses at x 100, moves by dx (and dy), releases there.
  void drag(double dx, double dy = 0) {
    pointer(app.dom, hit(), "pointerdown", 100, 300);
    pointer(app.dom, hit(), "pointermove", 100 + dx, 300 + dy);
    pointer(app.dom, hit(), "pointerup", 100 + dx, 300 + dy);
    app.flush();
  }
};

}  // namespace

TEST_F(SlabTest, DrawsStageRotorShellFacesAndHitArea) {
  auto& dom = app.dom;
  NodeId stage = dom.first_by_class("two-sided-slab");
  EXPECT_EQ(dom.style(stage, "width"), "800px");
  EXPECT_EQ(dom.style(stage, "perspective"), "1600px");
  EXPECT_EQ(transform(), "rotateY(0deg)");
  EXPECT_EQ(dom.style(rotor(), "transition"), "transform 220ms ease");
  // Only the leading digits are compared, because the full text carries the rounding of the
  // division.
  EXPECT_EQ(dom.style(rotor(), "left").substr(0, 7), "101.738");
  EXPECT_EQ(dom.style(hit(), "left"), dom.style(rotor(), "left"));
  EXPECT_EQ(dom.attribute(hit(), "title"), "Drag to rotate · Click to flip");
  EXPECT_EQ(dom.parent(hit()), stage);  // it does not turn with the slab

  auto layers = dom.by_tag("svg", rotor());
  // Asserted rather than expected, since the lines below index up to layer 10.
  ASSERT_EQ(layers.size(), 11u);
  for (NodeId layer : layers) EXPECT_TRUE(dom.has_class(layer, "velkor-slab-shell"));
  // A layer's depth from -1 to 1 is multiplied by the half thickness, which is 10 at size 800.
  EXPECT_EQ(dom.style(layers[0], "transform"), "translateZ(-10px) scale(1)");
  EXPECT_EQ(dom.style(layers[5], "transform"), "translateZ(0px) scale(1.012)");
  EXPECT_EQ(dom.style(layers[10], "transform"), "translateZ(10px) scale(1)");
  EXPECT_EQ(dom.attribute(layers[0], "viewBox"), "0 0 1287 1726");
  EXPECT_EQ(dom.attribute(layers[0], "preserveAspectRatio"), "none");
  NodeId rect = dom.first_by_tag("rect", layers[5]);
  EXPECT_EQ(dom.attribute(rect, "stroke"), "rgba(60,60,60,0.99)");
  EXPECT_EQ(dom.attribute(rect, "fill"), "none");
  EXPECT_EQ(dom.attribute(rect, "rx"), "46");
  EXPECT_NEAR(std::stod(*dom.attribute(rect, "stroke-width")), 15.534, 1e-3);

  NodeId front = dom.first_by_class("slab-front");
  NodeId back = dom.first_by_class("slab-back");
  // Each face stands half a pixel outside the outermost shell layer at 10px, so the two do not
  // share a plane.
  EXPECT_EQ(dom.style(front, "transform"), "translateZ(10.5px)");
  // The turn comes first, so the shift runs along the turned axis and moves this face away from
  // the front one.
  EXPECT_EQ(dom.style(back, "transform"), "rotateY(180deg) translateZ(10.5px)");
  for (NodeId face : {front, back}) {
    EXPECT_TRUE(dom.has_class(face, "slab-face"));  // hidden from behind by the style sheet
    NodeId square = dom.children(face)[0];
    EXPECT_TRUE(dom.has_class(square, "velkor-slab-face-content"));
    // The face is narrower than the 800px square inside it, so the square is pulled left by the
    // face shift to show its middle part.
    EXPECT_EQ(dom.style(square, "left").substr(0, 9), "-101.5063");
    EXPECT_EQ(dom.style(square, "width"), "800px");
  }
  EXPECT_EQ(dom.text_content(front), "F");
  EXPECT_EQ(dom.text_content(back), "B");
  // The faces stand after the shell in the rotor.
  EXPECT_EQ(dom.children(rotor()).back(), back);
}

TEST_F(SlabTest, FollowsTheDragThenSnapsOrFlips) {
  struct Case {
    double dx, following;
    const char* released;
  };
  // Both short drags, 4 and -4, flip to +180, because a click ignores the direction. A drag of
  // -150 shows -120, which is nearer to -180 than to 0.
  const Case cases[] = {{100, 80, "rotateY(0deg)"},  {120, 96, "rotateY(180deg)"},  {-150, -120, "rotateY(-180deg)"},
                        {4, 3.2, "rotateY(180deg)"}, {-4, -3.2, "rotateY(180deg)"}, {5, 4, "rotateY(0deg)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dx);
    app.render(ui::h("div"));  // a fresh slab each time
    app.render(slab("F", "B"));
    pointer(app.dom, hit(), "pointerdown", 100, 300);
    EXPECT_EQ(app.dom.captured_pointer(hit()), 1);
    pointer(app.dom, hit(), "pointermove", 100 + c.dx, 300);
    app.flush();
    EXPECT_EQ(transform(), "rotateY(" + js::number_text(c.following) + "deg)");
    // A running transition would make the slab lag behind the pointer, so it is off from press to
    // release.
    EXPECT_EQ(app.dom.style(rotor(), "transition"), "none");
    EXPECT_EQ(app.dom.style(hit(), "cursor"), "grabbing");
    pointer(app.dom, hit(), "pointerup", 100 + c.dx, 300);
    app.flush();
    EXPECT_EQ(transform(), c.released);
    EXPECT_EQ(app.dom.style(rotor(), "transition"), "transform 220ms ease");
    EXPECT_EQ(app.dom.style(hit(), "cursor"), "grab");
  }
}

// The angle is not wrapped at 360. Going from 180 to 0 instead of 360 would make the transition
// turn the slab back rather than onward.
TEST_F(SlabTest, FlipsAccumulateBeyondOneTurn) {
  for (const char* expected : {"rotateY(180deg)", "rotateY(360deg)", "rotateY(540deg)"}) {
    drag(0);
    EXPECT_EQ(transform(), expected);
  }
}

TEST_F(SlabTest, VerticalMovementAloneIsStillAClick) {
  // Only the 2 px sideways count against the 5 px limit; the 250 px downwards are ignored.
  drag(2, 250);
  EXPECT_EQ(transform(), "rotateY(180deg)");
}

TEST_F(SlabTest, CancelLeavesTheAngleWhereTheMoveLeftIt) {
  pointer(app.dom, hit(), "pointerdown", 100, 300);
  // 62.5 px at 0.8 degrees each give 50 degrees, an angle that a release would have snapped to 0.
  pointer(app.dom, hit(), "pointermove", 162.5, 300);
  pointer(app.dom, hit(), "pointercancel", 162.5, 300);
  app.flush();
  EXPECT_EQ(transform(), "rotateY(50deg)");
  EXPECT_EQ(app.dom.style(rotor(), "transition"), "transform 220ms ease");
  // The next click starts from the angle left behind: 50 + 180 = 230.
  drag(0);
  EXPECT_EQ(transform(), "rotateY(230deg)");
}

TEST_F(SlabTest, MovesAndReleasesWithoutAPressDoNothing) {
  pointer(app.dom, hit(), "pointermove", 400, 300);
  pointer(app.dom, hit(), "pointerup", 400, 300);
  app.flush();
  EXPECT_EQ(transform(), "rotateY(0deg)");
}

TEST_F(SlabTest, NewFacesAndSizeKeepTheRotation) {
  drag(0);
  // At 400 the perspective falls to its floor of 1200, which shows that the new size was taken
  // over along with the faces.
  app.render(slab("F2", "B2", 400));
  EXPECT_EQ(transform(), "rotateY(180deg)");
  EXPECT_EQ(app.dom.text_content(app.dom.first_by_class("slab-back")), "B2");
  EXPECT_EQ(app.dom.style(app.dom.first_by_class("two-sided-slab"), "perspective"), "1200px");

  app.render(ui::h("p").text("something else"));  // anything in between discards the slab
  app.render(slab("F", "B"));
  EXPECT_EQ(transform(), "rotateY(0deg)");
}

// Counts its redraws, standing for a face that holds a costly view.
struct FaceProbe : ui::View<std::string> {
  // Shared by both faces and not reset between tests, so a test sets it to 0 right before the part
  // it measures.
  inline static int rendered = 0;
  ui::Element render() override {
    ++rendered;
    return ui::h("p").text(props());
  }
};

TEST(SlabDrag, MovesLeaveTheFacesAlone) {
  testkit::TestApp app;
  app.render(ui::view<TwoSidedSlab>({ui::view<FaceProbe>("F"), ui::view<FaceProbe>("B"), 800}));
  NodeId hit = app.dom.first_by_class("slab-hit-area");
  pointer(app.dom, hit, "pointerdown", 100, 0);
  app.flush();
  // Reset after the press has been flushed, so the first drawing and any redraw for the press are
  // not counted.
  FaceProbe::rendered = 0;
  for (double x : {120.0, 160.0, 200.0}) {
    pointer(app.dom, hit, "pointermove", x, 0);
    app.flush();
  }
  // Proves that the moves did arrive: 100 px at 0.8 degrees each. Without this, a count of zero
  // could also mean that nothing happened.
  EXPECT_EQ(app.dom.style(app.dom.first_by_class("slab-rotor"), "transform"), "rotateY(80deg)");
  EXPECT_EQ(FaceProbe::rendered, 0);
}

TEST(SlabSizes, ZeroAndNegativeSizesDrawQuietly) {
  for (double size : {0.0, -50.0}) {
    testkit::TestApp app;
    app.render(slab("F", "B", size));
    NodeId hit = app.dom.first_by_class("slab-hit-area");
    EXPECT_EQ(app.dom.style(app.dom.first_by_class("two-sided-slab"), "width"), "0px");
    // Events are sent to the node directly, so even a slab without any area can be clicked and has
    // to flip.
    pointer(app.dom, hit, "pointerdown", 0, 0);
    pointer(app.dom, hit, "pointerup", 0, 0);
    app.flush();
    EXPECT_EQ(app.dom.style(app.dom.first_by_class("slab-rotor"), "transform"), "rotateY(180deg)");
  }
}
