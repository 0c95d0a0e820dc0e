// A copied stage picture is on the clipboard as "PNG", byte for byte, and replaces what was there.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "win32/win32_stage_pictures.h"

namespace velkor::win32 {
namespace {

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

TEST(ClipboardPicture, IsThereAsPngAlone) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 6);
  std::memcpy(GlobalLock(text), "older", 6);
  GlobalUnlock(text);
  SetClipboardData(CF_TEXT, text);
  CloseClipboard();

  const std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 1, 2, 3};
  Status copied = copy_png_to_clipboard(nullptr, png);
  ASSERT_TRUE(copied) << copied.error().message;
  UINT format = RegisterClipboardFormatW(L"PNG");
  std::vector<unsigned char> kept = clipboard_bytes(format);
  ASSERT_GE(kept.size(), png.size());  // the clipboard may round its memory up
  EXPECT_TRUE(std::equal(png.begin(), png.end(), kept.begin()));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}

}  // namespace
}  // namespace velkor::win32
