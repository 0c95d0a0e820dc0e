/*
 * Checks the arithmetic behind the two-sided slab with plain numbers and no DOM. One half turns a
 * slab size into pixel and view-box measures and looks at the layers of its shell. The other half
 * turns a start angle and a horizontal drag distance into the angle shown during the drag and the
 * angle it rests at. The expected values are worked out by hand, so a changed constant shows up
 * here first.
 */
#include "render/slab_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "render/slab_snapping.h"

using namespace velkor::render;

TEST(SlabGeometry, MeasuresFollowTheSize) {
  struct Case {
    double size, width, left, face_shift, half_thickness, stroke_pixels, stroke, perspective;
  };
  // The measures do not all scale with the size. The stroke is 0.9% of it, 7.2 at 800, but 400
  // would give 3.6 and is raised to 6. The perspective is twice the size with a floor of 1200,
  // which 400 reaches.
  const Case cases[] = {
      {800, 596.524, 101.738, 101.506, 10, 7.2, 15.534, 1600},
      {400, 298.262, 50.869, 50.753, 7, 6, 25.890, 1200},
      {1000, 745.655, 127.173, 126.883, 11, 9, 15.534, 2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    SlabGeometry g = slab_geometry(c.size);
    EXPECT_NEAR(g.width, c.width, 1e-3);
    EXPECT_NEAR(g.left, c.left, 1e-3);
    EXPECT_NEAR(g.face_shift, c.face_shift, 1e-3);
    EXPECT_DOUBLE_EQ(g.half_thickness, c.half_thickness);
    EXPECT_NEAR(g.stroke_pixels, c.stroke_pixels, 1e-9);
    EXPECT_NEAR(g.stroke, c.stroke, 1e-3);
    EXPECT_DOUBLE_EQ(g.perspective, c.perspective);
    // The stroke in view-box units draws as the clamped pixel value.
    EXPECT_NEAR(g.stroke * g.width / slab_view_width, g.stroke_pixels, 1e-9);
  }
}

TEST(SlabGeometry, CornerRadiusIsEllipticalInPixels) {
  std::string radius = slab_geometry(800).corner_radius;
  auto slash = radius.find("px / ");
  ASSERT_NE(slash, std::string::npos);
  EXPECT_NEAR(std::stod(radius.substr(0, slash)), 21.784, 1e-3);
  // Skips the five characters of "px / "; stod then stops at the closing "px".
  EXPECT_NEAR(std::stod(radius.substr(slash + 5)), 25.956, 1e-3);
  EXPECT_EQ(radius.substr(radius.size() - 2), "px");
}

TEST(SlabGeometry, SizesThatAreNoPositiveNumberDrawAnEmptySlab) {
  for (double size : {0.0, -300.0, double(NAN), double(INFINITY)}) {
    SCOPED_TRACE(size);
    SlabGeometry g = slab_geometry(size);
    EXPECT_EQ(g.size, 0);
    EXPECT_EQ(g.width, 0);
    EXPECT_TRUE(std::isfinite(g.stroke));
    // The perspective keeps its floor even when the size counts as 0.
    EXPECT_EQ(g.perspective, 1200);
    EXPECT_EQ(g.corner_radius, "0px / 0px");
  }
}

TEST(SlabGeometry, ShellIsSymmetricThroughTheDepth) {
  const auto& layers = shell_layers();
  EXPECT_EQ(layers.front().z, -1);
  EXPECT_EQ(layers.back().z, 1);
  EXPECT_EQ(layers[5].z, 0);
  EXPECT_EQ(layers[5].scale, 1.012);
  EXPECT_EQ(layers[5].alpha, 0.99);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const auto& mirror = layers[layers.size() - 1 - i];
    EXPECT_NEAR(layers[i].z, -mirror.z, 1e-12);
    EXPECT_EQ(layers[i].scale, mirror.scale);
    EXPECT_EQ(layers[i].alpha, mirror.alpha);
  }
}

TEST(SlabSnapping, ReleaseFlipsOrSnapsToAHalfTurn) {
  struct Case {
    double start, dx, following, released;
  };
  // The slab follows at 0.8 degrees per pixel. Below 5 px the release adds 180 to the start angle,
  // not to the followed one: 180 with a drag of 4 shows 183.2 but rests at 360.
  const Case cases[] = {
      {0, 4, 3.2, 180},       // a click: flips from where it stood
      {0, -4.9, -3.92, 180},  // still a click
      {0, 5, 4, 0},           // 5 px counts as a drag
      {0, 100, 80, 0},       {0, 120, 96, 180},    {0, -150, -120, -180},
      {50, 0, 50, 230},      {180, 4, 183.2, 360},  // flips go on past one turn
      {0, 112.5, 90, 180},                          // exactly half-way goes up
      {0, -112.5, -90, 0},   {360, 225, 540, 540},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.dx);
    EXPECT_DOUBLE_EQ(slab_drag_rotation(c.start, c.dx), c.following);
    EXPECT_DOUBLE_EQ(slab_release_rotation(c.start, c.dx), c.released);
  }
}

TEST(SlabSnapping, NearestHalfTurn) {
  // A tie goes to the higher half turn on both sides of zero: 90 becomes 180, while -90 becomes 0
  // and -270 becomes -180.
  const std::pair<double, double> cases[] = {{89.9, 0}, {90, 180}, {-90, 0}, {-90.1, -180}, {270, 360}, {-270, -180}};
  for (auto [rotation, snapped] : cases) EXPECT_EQ(snap_to_half_turn(rotation), snapped) << rotation;
}
