#include "win32/clipboard_picture.h"

#include <cstring>

#include "win32/png_picture.h"

namespace velkor::win32 {
namespace {

// Moveable global memory holding `bytes`, as the clipboard takes it; none when there is no memory.
HGLOBAL global_copy(std::span<const unsigned char> bytes) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!memory) return nullptr;
  std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
  GlobalUnlock(memory);
  return memory;
}

// LCS_sRGB, which MinGW's header spells as a multi-character constant.
constexpr DWORD srgb_colour_space = 0x73524742;

}  // namespace

ErrorOr<std::vector<unsigned char>> dib_v5_of_png(std::span<const unsigned char> png) {
  auto pixels = pixels_of_png(png);
  if (!pixels) return pixels.error();
  const Pixels& picture = pixels.value();
  const std::size_t row_bytes = static_cast<std::size_t>(picture.width) * 4;
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof(header);
  header.bV5Width = picture.width;
  header.bV5Height = picture.height;  // bottom-up, as most readers expect
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  header.bV5SizeImage = static_cast<DWORD>(row_bytes * picture.height);
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  header.bV5CSType = srgb_colour_space;
  header.bV5Intent = LCS_GM_IMAGES;

  std::vector<unsigned char> dib(sizeof(header) + header.bV5SizeImage);
  std::memcpy(dib.data(), &header, sizeof(header));
  unsigned char* rows = dib.data() + sizeof(header);
  for (int row = 0; row < picture.height; ++row) {
    std::memcpy(rows + row_bytes * (picture.height - 1 - row), picture.bgra.data() + row * picture.width, row_bytes);
  }
  return dib;
}

Status copy_picture_to_clipboard(HWND owner, std::span<const unsigned char> png) {
  auto dib = dib_v5_of_png(png);
  if (!dib) return dib.error();
  UINT png_format = RegisterClipboardFormatW(L"PNG");
  HGLOBAL png_memory = global_copy(png);
  HGLOBAL dib_memory = global_copy(dib.value());
  if (!png_format || !png_memory || !dib_memory) {
    GlobalFree(png_memory);
    GlobalFree(dib_memory);
    return Error{"no memory for the clipboard"};
  }
  if (!OpenClipboard(owner)) {
    GlobalFree(png_memory);
    GlobalFree(dib_memory);
    return Error{"the clipboard is busy"};
  }
  EmptyClipboard();
  // The clipboard owns what it took.
  bool png_placed = SetClipboardData(png_format, png_memory) != nullptr;
  bool dib_placed = SetClipboardData(CF_DIBV5, dib_memory) != nullptr;
  CloseClipboard();
  if (!png_placed) GlobalFree(png_memory);
  if (!dib_placed) GlobalFree(dib_memory);
  if (!png_placed || !dib_placed) return Error{"the clipboard refused the picture"};
  return success();
}

}  // namespace velkor::win32
