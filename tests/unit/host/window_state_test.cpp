/*
 * Checks that a window's size, position and maximized flag survive being written and read, and
 * that text which does not hold a complete valid state yields the caller's fallback. The later
 * tests cover the position: it is dropped when its corner lies on no monitor, and it is converted
 * between the corner the user sees and the outer frame's corner.
 */
#include "portable/window_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkor {
namespace {

const WindowState first_run{800, 600, std::nullopt, false};

TEST(WindowState, ReadsWhatItWrote) {
  // Covers the ends of the accepted ranges: a side of 1 and of max_window_side, and offsets of
  // max_window_offset in both directions.
  const WindowState states[] = {
      {1024, 700, WindowPosition{40, 60}, false},
      {1024, 700, WindowPosition{-120, 0}, true},
      {640, 480, std::nullopt, true},
      {1, 1, std::nullopt, false},
      {max_window_side, max_window_side, WindowPosition{max_window_offset, -max_window_offset}, false},
  };
  for (const WindowState& state : states) {
    std::string text = write_window_state(state);
    EXPECT_EQ(read_window_state(text, first_run), state) << text;
  }
}

TEST(WindowState, FallsBackOnAnythingElse) {
  // One bad field discards the whole state. Most texts ask for 900 by 700, so a partly applied
  // state would differ from the 800 by 600 fallback. Sizes must be whole numbers, maximized must
  // be present, and x and y must come together.
  const std::string texts[] = {
      "",
      "not json",
      "[800, 600]",
      "null",
      R"({"width": 900, "height": 700)",
      R"({"height": 700, "maximized": false})",
      R"({"width": 900, "maximized": false})",
      R"({"width": 900, "height": 700})",
      R"({"width": "900", "height": 700, "maximized": false})",
      R"({"width": 900.5, "height": 700, "maximized": false})",
      R"({"width": 0, "height": 700, "maximized": false})",
      R"({"width": 900, "height": -1, "maximized": false})",
      R"({"width": 16385, "height": 700, "maximized": false})",
      R"({"width": 900, "height": 1e12, "maximized": false})",
      R"({"width": 900, "height": 700, "maximized": 1})",
      R"({"width": 900, "height": 700, "maximized": false, "x": 10})",
      R"({"width": 900, "height": 700, "maximized": false, "y": 10})",
      R"({"width": 900, "height": 700, "maximized": false, "x": 10, "y": null})",
      R"({"width": 900, "height": 700, "maximized": false, "x": 40000, "y": 0})",
      std::string("{\"width\": 900, \"height\": 700, \"maximized\": false}\xff"),
  };
  for (const std::string& text : texts) EXPECT_EQ(read_window_state(text, first_run), first_run) << text;
}

TEST(WindowState, IgnoresFieldsItDoesNotKnow) {
  EXPECT_EQ(read_window_state(R"({"width": 900, "height": 700, "maximized": true, "theme": "dark"})", first_run),
            (WindowState{900, 700, std::nullopt, true}));
}

TEST(WindowState, ForgetsAPositionThatNoMonitorShows) {
  const std::vector<ScreenArea> two_monitors = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  struct Case {
    WindowPosition position;
    bool kept;
  };
  // The far edges are exclusive: the second monitor covers x from 1920 to 3199 and y from 0 to
  // 1023. So {1920, 1024} is lost, although the first monitor, which is taller, still has a row
  // 1024.
  const Case cases[] = {
      {{0, 0}, true},     {{1919, 1079}, true}, {{1920, 500}, true}, {{3199, 1023}, true}, {{1920, 1024}, false},
      {{3200, 0}, false}, {{-1, 10}, false},    {{10, -1}, false},   {{500, 1080}, false},
  };
  for (const Case& c : cases) {
    WindowState kept = on_screen({900, 700, c.position, false}, two_monitors);
    EXPECT_EQ(kept.position.has_value(), c.kept) << c.position.x << "," << c.position.y;
    // Only the position is forgotten; the size stays.
    EXPECT_EQ(kept.width, 900);
  }
  // With no monitors at all, no position can be kept.
  EXPECT_FALSE(on_screen({900, 700, WindowPosition{0, 0}, false}, {}).position);
  EXPECT_EQ(on_screen(first_run, two_monitors), first_run);
}

// Windows keeps invisible resize borders around a window: a window at a monitor's left edge has its outer
// corner a few pixels left of the monitor. The corner the user sees is the one kept, and it stays on screen.
TEST(WindowState, KeepsTheCornerTheUserSeesAndPlacesTheOuterFrameAroundIt) {
  const std::vector<ScreenArea> monitors = {{0, 0, 2560, 1440}, {2560, 0, 1920, 1080}};
  struct Case {
    const char* name;
    WindowFrame frame;
    WindowPosition kept;
    bool outer_corner_on_screen;
  };
  // Each frame lists the outer rectangle first, then the one the user sees. In the third case the
  // outer corner at 2553 still lies on the first monitor, which ends at 2559, so it counts as on
  // screen.
  const Case cases[] = {
      {"at the left edge, 7 px borders", {{-7, 0, 1014, 707}, {0, 0, 1000, 700}}, {0, 0}, false},
      {"at the left edge at 150 %, 11 px borders", {{-11, 40, 1522, 1061}, {0, 40, 1500, 1050}}, {0, 40}, false},
      {"at the second monitor's left edge", {{2553, 120, 1014, 707}, {2560, 120, 1000, 700}}, {2560, 120}, true},
      {"inside the monitor", {{93, 50, 1014, 707}, {100, 50, 1000, 700}}, {100, 50}, true},
      {"no invisible borders", {{0, 0, 1000, 700}, {0, 0, 1000, 700}}, {0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(seen_corner(c.frame), c.kept);
    EXPECT_TRUE(on_screen({1000, 700, seen_corner(c.frame), false}, monitors).position);
    // The outer corner of a window at the leftmost edge lies on no monitor: kept, it would be forgotten.
    WindowPosition outer{c.frame.placed.x, c.frame.placed.y};
    EXPECT_EQ(on_screen({1000, 700, outer, false}, monitors).position.has_value(), c.outer_corner_on_screen);
    // The way back subtracts the border: a seen corner at 0 with a 7 pixel border gives an outer
    // corner at -7.
    EXPECT_EQ(placed_corner(c.kept, c.frame), outer);
  }
  // The borders found now place a window kept elsewhere.
  WindowFrame shown{{-7, 0, 1014, 707}, {0, 0, 1000, 700}};
  // 300 less the left border of 7 gives 293; the top has no border, so 200 stays.
  EXPECT_EQ(placed_corner({300, 200}, shown), (WindowPosition{293, 200}));
}

}  // namespace
}  // namespace velkor
