/*
 * Checks the arithmetic that places slot cells: first the layout size taken from a spec, then the
 * pixel box of a slot scaled from that layout to the drawing size. Specs and slots pass through
 * the real model reader, so the tests also cover how loose JSON values become numbers. A slot
 * whose geometry cannot be read gives an empty optional instead of a box.
 */
#include "render/composition_geometry.h"

#include <gtest/gtest.h>

#include "model/spec_record.h"

using namespace velkor;
using render::LayoutSize;
using render::PixelBox;

namespace {

// Wraps the slot in a minimal spec, because slots are read as part of one. Even a bare 7 has to
// come back as an entry, since front() on an empty list would be undefined.
model::SlotRecord slot_of(const char* slot) {
  return model::read_spec_record({{"slots", js::Json::array({*js::parse(slot)})}}).slots.front();
}

}  // namespace

TEST(LayoutSize, FirstFiniteNonZeroNumberElseTheDrawingSize) {
  struct Case {
    const char* spec;
    double width, height;
  };
  // Width and height are settled separately, each trying layout, then the top level, then the
  // drawing size. In the third case the text "2048" is read as a number for the width, while a
  // height of 0 is passed over and becomes 800.
  for (const Case& c : {Case{R"({"layout": {"width": 2048, "height": 1024}, "width": 10, "height": 10})", 2048, 1024},
                        Case{R"({"layout": {"width": 0, "height": "abc"}, "width": 300, "height": "400"})", 300, 400},
                        Case{R"({"layout": {"width": "2048"}, "height": 0})", 2048, 800},
                        Case{R"({"width": null, "height": ""})", 800, 800}, Case{R"({"layout": 5})", 800, 800},
                        Case{R"({"spec": {"layout": {"width": 2048}}})", 800, 800},  // top level only
                        Case{R"([])", 800, 800}}) {
    LayoutSize size = render::layout_size(model::read_spec_record(*js::parse(c.spec)), 800);
    EXPECT_EQ(size.width, c.width) << c.spec;
    EXPECT_EQ(size.height, c.height) << c.spec;
  }
}

TEST(SlotCellBox, RoundsEachValueHalfUp) {
  struct Case {
    const char* slot;
    LayoutSize layout;
    double size;
    PixelBox box;
  };
  // A value is divided by the layout size, multiplied by the drawing size and rounded: 80 / 2048 *
  // 800 = 31.25 gives 31, and 900 gives 351.5625, so 352. Halves go up even below zero, so -1.5
  // becomes -1. A null w lets width stand in, but an empty string counts as 0 and does not.
  for (const Case& c : {
           Case{R"({"x": 80, "y": 80, "w": 900, "h": 900})", {2048, 2048}, 800, {31, 31, 352, 352}},
           Case{R"({"x": 1068, "y": 1068, "w": 900, "h": 900})", {2048, 2048}, 800, {417, 417, 352, 352}},
           Case{R"({"x": 1, "y": 3, "width": 5, "height": 7})", {2, 2}, 1, {1, 2, 3, 4}},  // halves go up
           Case{R"({"x": -1, "y": -3, "w": 1, "h": 1})", {2, 2}, 1, {0, -1, 1, 1}},        // toward +infinity
           Case{R"({"x": "10", "y": null, "w": "", "h": 5})", {100, 100}, 100, {10, 0, 0, 5}},
           Case{R"({"x": 10, "y": 10, "w": null, "width": 50, "h": 20})", {100, 100}, 100, {10, 10, 50, 20}},
           Case{R"({"x": 10, "y": 10, "w": 30, "width": 50, "h": 20})", {100, 100}, 100, {10, 10, 30, 20}},
       }) {
    auto box = render::slot_cell_box(slot_of(c.slot), c.layout, c.size);
    ASSERT_TRUE(box) << c.slot;
    EXPECT_EQ(box->left, c.box.left) << c.slot;
    EXPECT_EQ(box->top, c.box.top) << c.slot;
    EXPECT_EQ(box->width, c.box.width) << c.slot;
    EXPECT_EQ(box->height, c.box.height) << c.slot;
  }
}

TEST(SlotCellBox, UnreadableGeometryGivesNoCell) {
  // A missing coordinate, text that is not a number, and an array or object all make the slot
  // unreadable. Null and the empty string are different, since they read as 0.
  for (const char* slot :
       {R"({"y": 0, "w": 1, "h": 1})", R"({"x": "left", "y": 0, "w": 1, "h": 1})", R"({"x": 0, "y": 0, "h": 1})",
        R"({"x": 0, "y": 0, "w": [], "h": 1})", R"({"x": 0, "y": 0, "w": {}, "h": 1})", R"("slot")", R"(7)"}) {
    EXPECT_FALSE(render::slot_cell_box(slot_of(slot), {100, 100}, 100)) << slot;
  }
  // A zero-sized drawing of a zero-sized layout has no finite position.
  EXPECT_FALSE(render::slot_cell_box(slot_of(R"({"x": 1, "y": 1, "w": 1, "h": 1})"), {0, 0}, 0));
}
