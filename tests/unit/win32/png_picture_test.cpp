// Stage pictures through WIC: a view's PNG cut to a rectangle comes out as PNG with exactly those pixels.
#include "win32/png_picture.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <vector>

#include "win32/com_ptr.h"

namespace velkor::win32 {
namespace {

class PngPicture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
  void TearDown() override { CoUninitialize(); }

  // Every pixel tells where it is: blue = x, green = y, opaque.
  static std::uint32_t at(int x, int y) { return 0xFF000000u | (static_cast<std::uint32_t>(y) << 8) | x; }
  static std::vector<std::uint32_t> grid(int width, int height) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels.push_back(at(x, y));
    }
    return pixels;
  }
};

TEST_F(PngPicture, CutsTheCaptureToTheScaledRectangle) {
  auto view = png_of_pixels(grid(40, 30), 40, 30);
  ASSERT_TRUE(view) << view.error().message;
  auto captured = ComPtr<IStream>::adopt(stream_of(view.value()));
  // CSS (5, 4) 10 x 6 on a 2x screen: device pixels (10, 8) 20 x 12.
  auto cut = cropped_png(captured.get(), {5, 4, 10, 6}, 2.0);
  ASSERT_TRUE(cut) << cut.error().message;
  auto pixels = pixels_of_png(cut.value());
  ASSERT_TRUE(pixels) << pixels.error().message;
  ASSERT_EQ(pixels.value().width, 20);
  ASSERT_EQ(pixels.value().height, 12);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 20; ++x) {
      ASSERT_EQ(pixels.value().bgra[static_cast<std::size_t>(y * 20 + x)], at(x + 10, y + 8)) << x << "," << y;
    }
  }
}

TEST_F(PngPicture, RefusesRectanglesOutsideTheViewAndPicturesThatAreNone) {
  auto view = png_of_pixels(grid(40, 30), 40, 30);
  ASSERT_TRUE(view);
  auto captured = ComPtr<IStream>::adopt(stream_of(view.value()));
  auto outside = cropped_png(captured.get(), {50, 0, 10, 10}, 1.0);
  ASSERT_FALSE(outside);
  EXPECT_EQ(outside.error().message, "the rectangle lies outside the view");
  // A capture that failed half way leaves no PNG.
  const unsigned char broken[] = {0x89, 'P', 'N', 'G', 0, 0};
  auto garbage = ComPtr<IStream>::adopt(stream_of(broken));
  EXPECT_FALSE(cropped_png(garbage.get(), {0, 0, 10, 10}, 1.0));
}

}  // namespace
}  // namespace velkor::win32
