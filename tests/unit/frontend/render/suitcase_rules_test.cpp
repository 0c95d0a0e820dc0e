/*
 * Checks the rules of the suitcase that need no DOM: reading its parameters from a JSON spec,
 * placing numbered children in storage slots, choosing which shelf cards to draw, and moving the
 * lid. The parameters come first, since slots and lid are computed from them. A lid state is an
 * angle with an open flag, passed in and returned by each step. Most tables put odd input such as
 * NaN, zero or negative numbers next to ordinary values, because specs are free-form.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/suitcase_parameters.h"
#include "render/lid_angle.h"
#include "render/shelf_window.h"
#include "render/storage_slot.h"

using namespace velkor;
using namespace velkor::render;
using velkor::js::Json;

TEST(SuitcaseParameters, DefaultsWithoutAnyField) {
  // A spec that is no object at all reads the same as an empty one.
  for (const Json& spec : {Json::object(), Json(nullptr), Json::array(), Json("suitcase")}) {
    model::SuitcaseParameters p = model::read_suitcase_parameters(spec);
    EXPECT_EQ(p.closedAngle, -180);
    EXPECT_EQ(p.openAngle, 0);
    EXPECT_EQ(p.hingeY, 1025);
    EXPECT_EQ(p.shelf_hide_below_angle, -80);
    EXPECT_EQ(p.shelf_window, 10);
    EXPECT_EQ(p.xCols, (std::vector<double>{203, 613, 1033, 1448}));
    EXPECT_EQ(p.rows, 12);
    EXPECT_EQ(p.topY, 1010);
    EXPECT_EQ(p.itemWidth, 400);
    EXPECT_EQ(p.itemHeight, 70);
    EXPECT_EQ(p.stepY, 55.6363636364);
  }
}

TEST(SuitcaseParameters, PresentRuntimeHidesRenderRuntimeCompletely) {
  Json spec = {{"runtime", {{"lid", {{"openAngle", 10}}}}},
               {"render",
                {{"runtime", {{"lid", {{"closedAngle", -150}, {"hingeY", 900}}}, {"shelf", {{"virtualWindow", 3}}}}}}}};
  model::SuitcaseParameters p = model::read_suitcase_parameters(spec);
  EXPECT_EQ(p.openAngle, 10);
  // The -150 given under render is not merged in: a runtime record that sets only openAngle leaves
  // the other fields at their defaults.
  EXPECT_EQ(p.closedAngle, -180);
  EXPECT_EQ(p.hingeY, 1025);
  EXPECT_EQ(p.shelf_window, 10);

  spec["runtime"] = nullptr;  // null counts as absent
  p = model::read_suitcase_parameters(spec);
  EXPECT_EQ(p.openAngle, 0);
  EXPECT_EQ(p.closedAngle, -150);
  EXPECT_EQ(p.hingeY, 900);
  EXPECT_EQ(p.shelf_window, 3);
}

TEST(SuitcaseParameters, FieldsAreConvertedOrFallBack) {
  // The geometry under render.storage is still read although a top-level runtime is present; only
  // render.runtime is hidden by it.
  Json spec = {
      {"runtime",
       {{"lid", {{"closedAngle", "-170"}, {"openAngle", "wide"}, {"hingeY", nullptr}}},
        {"shelf", {{"hideBelowAngle", true}, {"virtualWindow", -4}}}}},
      {"render",
       {{"storage",
         {{"geometry",
           {{"xCols", {100, "200", "left", nullptr}}, {"rows", "6"}, {"topY", Json::object()}, {"stepY", 40}}}}}}}};
  model::SuitcaseParameters p = model::read_suitcase_parameters(spec);
  EXPECT_EQ(p.closedAngle, -170);
  EXPECT_EQ(p.openAngle, 0);  // a text that is no number keeps the default
  EXPECT_EQ(p.hingeY, 1025);
  // A boolean converts to a number here, so true gives 1 and not the default of -80.
  EXPECT_EQ(p.shelf_hide_below_angle, 1);
  EXPECT_EQ(p.shelf_window, 1);  // below 1 counts as 1
  // Inside the list, entries that are no number become 0 instead of being dropped, so later
  // columns keep their index.
  EXPECT_EQ(p.xCols, (std::vector<double>{100, 200, 0, 0}));
  EXPECT_EQ(p.rows, 6);
  EXPECT_EQ(p.topY, 1010);
  EXPECT_EQ(p.stepY, 40);

  spec["render"]["storage"]["geometry"]["xCols"] = "203,613";  // not a list: the default columns
  EXPECT_EQ(model::read_suitcase_parameters(spec).xCols.size(), 4u);
}

TEST(StorageSlot, ColumnsFillFromTheBottomRowUp) {
  model::SuitcaseParameters p;
  struct Case {
    double number, x, y, z_index;
  };
  // Number 1 sits in the bottom row: 1010 + 11 * 55.6363636364 = 1622.0000000004. After 12 rows
  // the next column starts, so 13 is at the bottom again. The step is smaller than the height of
  // 70, so neighbours overlap, and the z-index, 200 plus the row counted from below, puts the
  // upper one in front.
  const Case cases[] = {
      {1, 203, 1622.0000000004, 200},  {2, 203, 1566.363636364, 201}, {12, 203, 1010, 211},
      {13, 613, 1622.0000000004, 200}, {24, 613, 1010, 211},          {48, 1448, 1010, 211},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    auto slot = storage_slot(p, c.number);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->x, c.x);
    EXPECT_NEAR(slot->y, c.y, 1e-9);
    EXPECT_EQ(slot->z_index, c.z_index);
    EXPECT_EQ(slot->width, 400);
    EXPECT_EQ(slot->height, 70);
  }
}

TEST(StorageSlot, NumbersOutsideTheColumnsHaveNoSlot) {
  model::SuitcaseParameters p;
  // Four columns of 12 rows hold 48 items, so 49 is the first number without a place.
  for (double number : {49.0, 1000.0, 0.0, -3.0, double(NAN)}) EXPECT_FALSE(storage_slot(p, number)) << number;
  // Without rows no number can be split into column and row, so even 1 has no slot.
  p.rows = 0;
  EXPECT_FALSE(storage_slot(p, 1));
  EXPECT_FALSE(storage_slot(p, 2));
  p.xCols.clear();
  p.rows = 12;
  EXPECT_FALSE(storage_slot(p, 1));
}

TEST(ShelfWindow, DrawsTheWindowAroundTheScrollPosition) {
  struct Case {
    std::size_t count;
    double window, scroll;
    ShelfRange range;
  };
  // Ranges are half open and start one card before the one at the scroll position. Cards are 736
  // apart from 42 on, so 1514 is the left edge of card 2 and the range starts at 1. Near the end
  // the start is pulled back to keep the window full: 25 - 10 = 15. A window below 1 counts as 1,
  // and 2.5 gives two cards.
  const Case cases[] = {
      {25, 10, 0, {0, 10}},      {25, 10, 778, {0, 10}},  {25, 10, 1514, {1, 11}}, {25, 10, 2250, {2, 12}},
      {25, 10, 20000, {15, 25}}, {5, 10, 5000, {0, 5}},   {0, 10, 0, {0, 0}},      {25, 0, 2250, {2, 3}},
      {25, -3, 0, {0, 1}},       {25, 10, -400, {0, 10}}, {25, 10, NAN, {0, 10}},  {25, 1e12, 0, {0, 25}},
      {5, 2.5, 9000, {3, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " children, window " << c.window << ", scroll " << c.scroll);
    EXPECT_EQ(shelf_window(c.count, c.window, c.scroll), c.range);
  }
}

TEST(ShelfWindow, ContentKeepsFullWidth) {
  // One card takes 42 + 700 + 42 = 784 and each further one adds 736, so 25 cards need 784 + 24 *
  // 736 = 18448. The width depends on the count alone, not on the cards drawn.
  const std::pair<std::size_t, double> cases[] = {{0, 84}, {1, 784}, {2, 1520}, {25, 18448}, {200, 147248}};
  for (auto [count, width] : cases) EXPECT_EQ(shelf_content_width(count), width) << count;
  EXPECT_EQ(shelf_card_left(0), 42);
  EXPECT_EQ(shelf_card_left(24), 17706);
}

TEST(LidAngle, ClampsAndKeepsTheFlagBetweenTheEnds) {
  model::SuitcaseParameters p;
  LidState lid = closed_lid(p);
  EXPECT_EQ(lid, (LidState{-180, false}));
  // Between the ends the flag keeps its old value, so the same angle can belong to an opening or a
  // closing lid. Only reaching an end changes it.
  lid = set_lid_angle(p, lid, -80);
  EXPECT_EQ(lid, (LidState{-80, false}));
  lid = set_lid_angle(p, lid, 400);
  EXPECT_EQ(lid, (LidState{0, true}));
  lid = set_lid_angle(p, lid, -120);  // still open on the way down
  EXPECT_EQ(lid, (LidState{-120, true}));
  lid = set_lid_angle(p, lid, -500);
  EXPECT_EQ(lid, (LidState{-180, false}));
}

TEST(LidAngle, ReleaseSnapsAtTheMidpoint) {
  model::SuitcaseParameters p;
  // The midpoint of -180 and 0 is -90, and a lid exactly there opens.
  const std::pair<double, LidState> cases[] = {
      {-80, {0, true}}, {-90, {0, true}}, {-100, {-180, false}}, {-180, {-180, false}}, {0, {0, true}}};
  for (auto [angle, rest] : cases) {
    EXPECT_EQ(release_lid(p, set_lid_angle(p, closed_lid(p), angle)), rest) << angle;
  }
}

TEST(LidAngle, ClosedAngleAboveTheOpenOneStaysDefined) {
  model::SuitcaseParameters p;
  p.closedAngle = 10;
  p.openAngle = -10;
  // The lower limit is above the upper one here, a case in which std::clamp has undefined
  // behaviour. The open angle wins: 50 is brought down to -10.
  LidState lid = set_lid_angle(p, closed_lid(p), 50);
  EXPECT_EQ(lid.angle, -10);
  EXPECT_EQ(release_lid(p, lid).angle, -10);
}
