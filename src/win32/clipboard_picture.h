#pragma once
// A stage picture on the clipboard: as "PNG", which image programs read with its transparency, and beside it as
// a DIB (CF_DIBV5), which every other program reads.

#include <windows.h>

#include <span>
#include <vector>

#include "common/error_or.h"

namespace velkor::win32 {

// Replaces what the clipboard held.
Status copy_picture_to_clipboard(HWND owner, std::span<const unsigned char> png);

// The picture as a CF_DIBV5 block: a BITMAPV5HEADER with the masks of 32-bit BGRA, then its rows bottom-up.
ErrorOr<std::vector<unsigned char>> dib_v5_of_png(std::span<const unsigned char> png);

}  // namespace velkor::win32
