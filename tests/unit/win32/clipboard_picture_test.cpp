// A copied stage picture is on the clipboard as "PNG", byte for byte, and beside it as a DIB (CF_DIBV5) with the
// same pixels, for programs that read no PNG; it replaces what was there.
#include "win32/clipboard_picture.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "win32/png_picture.h"

namespace velkor::win32 {
namespace {

// Returns a copy because the handle stays the clipboard's property and may not be used after
// CloseClipboard. The result is empty when the clipboard cannot be opened or holds nothing in this
// format.
std::vector<unsigned char> clipboard_bytes(UINT format) {
  std::vector<unsigned char> bytes;
  if (!OpenClipboard(nullptr)) return bytes;
  if (HANDLE data = GetClipboardData(format)) {
    const auto* start = static_cast<const unsigned char*>(GlobalLock(data));
    if (start) bytes.assign(start, start + GlobalSize(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return bytes;
}

void put_older_text() {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  // Six bytes are the five letters and the ending zero that CF_TEXT needs. SetClipboardData wants
  // movable memory and owns it once it succeeds, so it is not freed here.
  HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 6);
  std::memcpy(GlobalLock(text), "older", 6);
  GlobalUnlock(text);
  SetClipboardData(CF_TEXT, text);
  CloseClipboard();
}

class ClipboardPicture : public ::testing::Test {
 protected:
  // The pictures are made through WIC, which needs COM on this thread; each successful
  // CoInitializeEx is paired with the CoUninitialize in TearDown.
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
  void TearDown() override { CoUninitialize(); }

  // Three by two, each pixel different, one half transparent.
  const std::vector<std::uint32_t> pixels = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0x80102030, 0xFF405060, 0xFF708090};
};

TEST_F(ClipboardPicture, IsThereAsPngAndAsABottomUpDibOfTheSamePixels) {
  auto png = png_of_pixels(pixels, 3, 2);
  ASSERT_TRUE(png) << png.error().message;
  // Put there first so that the missing CF_TEXT below proves the copy emptied the clipboard.
  put_older_text();

  Status copied = copy_picture_to_clipboard(nullptr, png.value());
  ASSERT_TRUE(copied) << copied.error().message;
  std::vector<unsigned char> kept = clipboard_bytes(RegisterClipboardFormatW(L"PNG"));
  ASSERT_GE(kept.size(), png.value().size());  // the clipboard may round its memory up
  EXPECT_TRUE(std::equal(png.value().begin(), png.value().end(), kept.begin()));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));

  std::vector<unsigned char> dib = clipboard_bytes(CF_DIBV5);
  // The pixels follow the header directly: 3 x 2 at 4 bytes each is 24 bytes, and rows of 32-bit
  // pixels need no padding.
  ASSERT_GE(dib.size(), sizeof(BITMAPV5HEADER) + pixels.size() * 4);
  BITMAPV5HEADER header;
  std::memcpy(&header, dib.data(), sizeof(header));
  EXPECT_EQ(header.bV5Size, sizeof(BITMAPV5HEADER));
  EXPECT_EQ(header.bV5Width, 3);
  // A positive height means the rows are stored from the bottom up.
  EXPECT_EQ(header.bV5Height, 2);
  EXPECT_EQ(header.bV5BitCount, 32);
  EXPECT_EQ(header.bV5Compression, static_cast<DWORD>(BI_BITFIELDS));
  EXPECT_EQ(header.bV5AlphaMask, 0xFF000000u);
  EXPECT_EQ(header.bV5SizeImage, pixels.size() * 4);
  std::vector<std::uint32_t> rows(pixels.size());
  std::memcpy(rows.data(), dib.data() + sizeof(header), rows.size() * 4);
  // The lower row, entries 3 to 5 of pixels, therefore comes first. 0x80102030 keeps its colour
  // values, so they are not multiplied by the alpha.
  EXPECT_EQ(rows, (std::vector<std::uint32_t>{0x80102030, 0xFF405060, 0xFF708090,  //
                                              0xFF0000FF, 0xFF00FF00, 0xFFFF0000}));
}

TEST_F(ClipboardPicture, ABrokenPictureLeavesTheClipboardAsItWas) {
  put_older_text();
  // The eight signature bytes are right but no valid chunk follows, so it takes decoding to find
  // the fault, and that has to happen before the clipboard is emptied.
  const std::vector<unsigned char> not_png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 1, 2, 3};
  EXPECT_FALSE(copy_picture_to_clipboard(nullptr, not_png));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
}

}  // namespace
}  // namespace velkor::win32
