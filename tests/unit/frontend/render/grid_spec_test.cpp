/*
 * Pins down the fixed tables behind the default grid: which grid and picture a count of ids
 * selects, where each slot lies in layout units, and how a slot becomes a box in percent. The
 * tables come first because the percentages derive from them, each offset or size being divided by
 * the layout's side. The one irregular slot, number 12 of the 4×4 grid, is left out of the regular
 * column check and tested by itself.
 */
#include "render/grid_spec.h"

#include <gtest/gtest.h>

using namespace velkor::render;

// The counts sit on both sides of each step: 4 still fits four slots, 5 needs nine, 9 still fits,
// 10 needs sixteen. Beyond sixteen the grid stops growing, so 20 gets the same choice as 10.
TEST(GridChoice, CountPicksTheGridAndItsPicture) {
  struct Case {
    std::size_t count;
    int slots;
    const char* picture;
  };
  for (const Case& c : {Case{0, 4, "/products/container-layouts/display_grid_4_default.png"},
                        Case{2, 4, "/products/container-layouts/display_grid_4_default.png"},
                        Case{4, 4, "/products/container-layouts/display_grid_4_default.png"},
                        Case{5, 9, "/products/container-layouts/display_grid_9_default.webp"},
                        Case{9, 9, "/products/container-layouts/display_grid_9_default.webp"},
                        Case{10, 16, "/products/container-layouts/display_grid_16_default.webp"},
                        Case{20, 16, "/products/container-layouts/display_grid_16_default.webp"}}) {
    GridChoice choice = choose_default_grid(c.count);
    EXPECT_EQ(choice.spec.slotCount, c.slots) << c.count;
    EXPECT_EQ(choice.spec.slots.size(), static_cast<std::size_t>(c.slots)) << c.count;
    EXPECT_EQ(choice.picture_path, c.picture) << c.count;
  }
}

TEST(GridSpecs, SlotsInTableOrderNumberedFromOne) {
  struct Case {
    const GridSpec& spec;
    double side;
    // The same offsets serve as columns and rows because the grids are square.
    std::vector<double> columns;
  };
  for (const Case& c : {Case{grid_2x2(), 2048, {80, 1068}}, Case{grid_3x3(), 3072, {93, 1086, 2079}},
                        Case{grid_4x4(), 4096, {104, 1100, 2096, 3092}}}) {
    EXPECT_EQ(c.spec.layout.width, c.side);
    EXPECT_EQ(c.spec.layout.height, c.side);
    const std::size_t n = c.columns.size();
    for (std::size_t k = 0; k < c.spec.slots.size(); ++k) {
      const GridSlot& slot = c.spec.slots[k];
      EXPECT_EQ(slot.slot, static_cast<int>(k) + 1);
      // Slots run row by row: in the 3×3 grid k = 5 gives row 5 / 3 = 1 and column 5 % 3 = 2, so y
      // is 1086 and x is 2079.
      EXPECT_EQ(slot.y, c.columns[k / n]);
      EXPECT_EQ(slot.w, 900);
      EXPECT_EQ(slot.h, 900);
      // Comparing addresses works because the grid functions return references to lasting tables.
      // The skip comes after the y, w and h checks, so slot 12 is exempt only from the column
      // check.
      if (&c.spec == &grid_4x4() && slot.slot == 12) continue;
      EXPECT_EQ(slot.x, c.columns[k % n]) << "slot " << slot.slot;
    }
  }
}

TEST(GridSpecs, SlotTwelveOfTheFourByFourSitsAtX3096) {
  const GridSlot& twelve = grid_4x4().slots[11];
  EXPECT_EQ(twelve.slot, 12);
  EXPECT_EQ(twelve.x, 3096);
  EXPECT_EQ(twelve.y, 2096);
  for (int other : {4, 8, 16}) EXPECT_EQ(grid_4x4().slots[static_cast<std::size_t>(other - 1)].x, 3092);
}

TEST(GridCellBox, PlainUnroundedPercentages) {
  struct Case {
    const GridSpec& spec;
    int slot;
    PercentBox expected;
  };
  for (const Case& c : {Case{grid_2x2(), 2, {52.1484375, 3.90625, 43.9453125, 43.9453125}},
                        Case{grid_4x4(), 12, {75.5859375, 51.171875, 21.97265625, 21.97265625}},
                        Case{grid_4x4(), 4, {75.48828125, 2.5390625, 21.97265625, 21.97265625}},
                        Case{grid_4x4(), 16, {75.48828125, 75.48828125, 21.97265625, 21.97265625}}}) {
    // Slot numbers start at one and the vector at zero. For slot 2 of the 2×2 grid the box is
    // 1068, 80, 900 and 900, each times 100 / 2048.
    PercentBox box = grid_cell_box(c.spec, c.spec.slots[static_cast<std::size_t>(c.slot - 1)]);
    EXPECT_DOUBLE_EQ(box.left, c.expected.left) << c.slot;
    EXPECT_DOUBLE_EQ(box.top, c.expected.top) << c.slot;
    EXPECT_DOUBLE_EQ(box.width, c.expected.width) << c.slot;
    EXPECT_DOUBLE_EQ(box.height, c.expected.height) << c.slot;
  }
}
