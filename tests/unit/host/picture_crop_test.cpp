// Stage rectangles in CSS pixels become device pixels of the view's picture, cut to it.
#include "portable/picture_crop.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(PictureCrop, ScalesRoundsAndCutsToThePicture) {
  struct Case {
    StageRect area;
    double scale;
    std::optional<PixelRect> crop;
  };
  for (const Case& c : {
           Case{{10, 20, 100, 50}, 1.0, PixelRect{10, 20, 100, 50}},
           // A 2x screen, and a page zoom of 1.25 on a 1.5x screen.
           Case{{10, 20, 100, 50}, 2.0, PixelRect{20, 40, 200, 100}},
           Case{{10, 10, 100, 100}, 1.875, PixelRect{19, 19, 187, 187}},
           // Edges round to the nearest pixel on their own, so neighbouring rectangles share no pixel.
           Case{{0.4, 0.6, 10.2, 10.2}, 1.0, PixelRect{0, 1, 11, 10}},
           // Cut at the picture's edges (800 x 600 here).
           Case{{-50, -50, 100, 100}, 1.0, PixelRect{0, 0, 50, 50}},
           Case{{750, 550, 100, 100}, 1.0, PixelRect{750, 550, 50, 50}},
           Case{{-10, -10, 1000, 1000}, 1.0, PixelRect{0, 0, 800, 600}},
           // Nothing left: outside, empty, or thinner than half a pixel.
           Case{{900, 10, 100, 100}, 1.0, std::nullopt},
           Case{{10, -200, 100, 100}, 1.0, std::nullopt},
           Case{{10, 10, 0, 100}, 1.0, std::nullopt},
           Case{{10.1, 10, 0.3, 100}, 1.0, std::nullopt},
       }) {
    EXPECT_EQ(picture_crop(c.area, c.scale, 800, 600), c.crop)
        << c.area.x << "," << c.area.y << " " << c.area.width << "x" << c.area.height << " at " << c.scale;
  }
}

}  // namespace
}  // namespace velkor
