#pragma once
// PNG pictures through WIC: a web view's capture cut to a stage rectangle, and pictures made of pixels.

#include <windows.h>

#include <objidl.h>

#include <cstdint>
#include <span>
#include <vector>

#include "common/error_or.h"
#include "portable/stage_pictures.h"

namespace velkor::win32 {

// `captured` holds a PNG of the whole view; `scale` is its device pixels per CSS pixel.
ErrorOr<std::vector<unsigned char>> cropped_png(IStream* captured, StageRect area, double scale);

// 32-bit BGRA pixels, row by row, as PNG.
ErrorOr<std::vector<unsigned char>> png_of_pixels(std::span<const std::uint32_t> bgra, int width, int height);

// The PNG's size and pixels (32-bit BGRA).
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> bgra;
};
ErrorOr<Pixels> pixels_of_png(std::span<const unsigned char> png);

// A stream over a copy of `bytes`.
IStream* stream_of(std::span<const unsigned char> bytes);

}  // namespace velkor::win32
