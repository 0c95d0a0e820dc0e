/*
 * Renders lists of inscription ids through the default grid view on the in-memory document and
 * checks the frames, cells and background picture that come out. The fixture's show() draws a list
 * and lets waiting frames in; cells(), cell_style() and the app's queries then read the document
 * back. The length of the list decides the form: none gives a picture alone, one a bare frame,
 * more a picture with positioned cells. A second show() on the same app updates the view already
 * drawn, which the last test uses to see which frames survive.
 */
#include <gtest/gtest.h>

#include "render/default_grid.h"
#include "renderer_testing.h"

using namespace velkor;
using testkit::frame_address;

namespace {

struct DefaultGridView : ::testing::Test {
  testkit::RendererApp app;

  // Frames may enter over several tasks, so without the flush the frame lists read afterwards
  // could be short.
  void show(std::vector<std::string> ids, double size = 800) {
    app.render(ui::view<render::DefaultGrid>({std::move(ids), size}));
    app.flush();
  }
  std::vector<ui::NodeId> cells() const { return app.dom.by_class("velkor-grid-cell"); }
  // k counts drawn cells from zero, so it matches slot k + 1 only while no earlier id is empty.
  // at() throws when there is no such cell.
  std::string cell_style(std::size_t k, const char* name) const { return app.dom.style(cells().at(k), name); }
};

std::vector<std::string> ids(int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back("id" + std::to_string(i) + "i0");
  return out;
}

}  // namespace

TEST_F(DefaultGridView, OneIdIsAPlainFullySandboxedFrame) {
  show({testkit::item_a}, 640);
  ASSERT_EQ(app.frames().size(), 1u);
  auto frame = app.frames().front();
  EXPECT_EQ(app.attribute(frame, "src"), frame_address(testkit::item_a));
  EXPECT_EQ(app.attribute(frame, "title"), testkit::item_a);
  EXPECT_EQ(app.attribute(frame, "sandbox"), testkit::full_sandbox);
  EXPECT_EQ(app.attribute(frame, "scrolling"), "no");
  auto box = app.dom.parent(frame);
  EXPECT_EQ(app.dom.style(box, "width"), "640px");
  EXPECT_EQ(app.dom.style(box, "height"), "640px");
  EXPECT_TRUE(app.dom.has_class(box, "velkor-inscription-frame"));
  EXPECT_TRUE(app.dom.by_tag("img").empty());
  EXPECT_TRUE(app.transport.requests().empty());
}

TEST_F(DefaultGridView, EmptyListShowsTheSmallGridPictureAlone) {
  show({});
  ASSERT_EQ(app.dom.by_tag("img").size(), 1u);
  auto picture = app.dom.by_tag("img").front();
  EXPECT_EQ(app.attribute(picture, "src"), "https://velkor.io/products/container-layouts/display_grid_4_default.png");
  EXPECT_EQ(app.attribute(picture, "alt"), "Default layout");
  EXPECT_TRUE(app.dom.has_class(picture, "velkor-grid-picture"));
  EXPECT_TRUE(app.dom.has_class(app.dom.parent(picture), "velkor-grid-layers"));
  EXPECT_TRUE(app.dom.has_class(app.dom.parent(app.dom.parent(picture)), "velkor-default-grid"));
  EXPECT_TRUE(app.frames().empty());
}

TEST_F(DefaultGridView, CellsTakeSlotsInOrderWithScriptsOnlyFrames) {
  show(ids(5));
  EXPECT_EQ(app.attribute(app.dom.by_tag("img").front(), "src"),
            "https://velkor.io/products/container-layouts/display_grid_9_default.webp");
  ASSERT_EQ(cells().size(), 5u);
  EXPECT_EQ(app.frame_titles(), ids(5));
  for (auto frame : app.frames()) EXPECT_EQ(app.attribute(frame, "sandbox"), "allow-scripts");
  // Slot 5 of the 3×3 grid: 1086 / 3072.
  EXPECT_EQ(cell_style(4, "left"), "35.3515625%");
  EXPECT_EQ(cell_style(4, "top"), "35.3515625%");
  // The cell is 900 of the grid's 3072 units wide.
  EXPECT_EQ(cell_style(4, "width"), "29.296875%");
}

TEST_F(DefaultGridView, EmptyIdLeavesItsSlotEmptyWithoutShifting) {
  show({"a", "b", "", "d"});
  // The empty entry draws no cell yet keeps its place, so index 2 here is "d", which sits in slot
  // 4 at 1068 / 2048 both ways.
  ASSERT_EQ(cells().size(), 3u);
  EXPECT_EQ(app.frame_titles(), (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_EQ(cell_style(2, "left"), "52.1484375%");  // slot 4
  EXPECT_EQ(cell_style(2, "top"), "52.1484375%");
}

TEST_F(DefaultGridView, TwentyIdsShowTheFirstSixteenWithSlotTwelveOffset) {
  show(ids(20));
  EXPECT_EQ(app.attribute(app.dom.by_tag("img").front(), "src"),
            "https://velkor.io/products/container-layouts/display_grid_16_default.webp");
  ASSERT_EQ(cells().size(), 16u);
  EXPECT_EQ(app.frame_titles().back(), "id15i0");
  // Index 11 is slot 12, at 3096 / 4096; slot 8 in the same column, checked last, is at 3092 /
  // 4096.
  EXPECT_EQ(cell_style(11, "left"), "75.5859375%");
  EXPECT_EQ(cell_style(11, "top"), "51.171875%");
  EXPECT_EQ(cell_style(7, "left"), "75.48828125%");
}

TEST_F(DefaultGridView, IdsGoIntoFrameAddressesAsOnePathSegment) {
  show({"a b/c?d", "e"});
  // Left unescaped, the slash would start another path segment and the question mark would begin
  // the query too early.
  EXPECT_EQ(app.attribute(app.frames().front(), "src"),
            "https://velkor.io/api/inscription/a%20b%2Fc%3Fd?viewer=1&embed=1");
}

TEST_F(DefaultGridView, FramesKeepTheirDocumentsWhileIdAndPositionStay) {
  show({"a", "b", "c", "d"});
  auto before = app.frames();
  show({"a", "x", "c", "d", "e"});  // now the 3×3 grid
  auto after = app.frames();
  ASSERT_EQ(after.size(), 5u);
  // Equal node ids mean the same element was kept, although its cell moved from the 2×2 to the 3×3
  // grid.
  EXPECT_EQ(after[0], before[0]);
  EXPECT_NE(after[1], before[1]);
  EXPECT_TRUE(app.dom.released(before[1]));
  EXPECT_EQ(after[2], before[2]);
  EXPECT_EQ(after[3], before[3]);
  EXPECT_EQ(app.dom.style(app.dom.parent(after[0]), "left"), "3.02734375%");  // moved onto the new grid

  show({"c", "a", "x", "d", "e"});  // a and c change places: new frames for both
  auto swapped = app.frames();
  EXPECT_NE(swapped[0], after[2]);
  EXPECT_NE(swapped[1], after[0]);
  // "d" has the same id at the same index in both lists, so the swap before it doesn't touch its
  // frame.
  EXPECT_EQ(swapped[3], after[3]);
}
