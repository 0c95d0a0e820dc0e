#pragma once
// The window's icon, decoded from icons/velkor/32x32.png at build time.

#include <span>

namespace velkor {

struct WindowIcon {
  int width;
  int height;
  std::span<const unsigned char> rgba;  // rows of width × 4 bytes, top row first
};

WindowIcon embedded_window_icon();

}  // namespace velkor
