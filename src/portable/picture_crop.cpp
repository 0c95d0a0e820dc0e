/*
 * Scales a CSS rectangle to device pixels and cuts it to the picture.
 */
#include "portable/picture_crop.h"

#include <algorithm>
#include <cmath>

namespace velkor {
namespace {

int device_pixel(double css, double scale, int limit) {
  return std::clamp(static_cast<int>(std::lround(css * scale)), 0, limit);
}

}  // namespace

std::optional<PixelRect> picture_crop(StageRect area, double scale, int width, int height) {
  int left = device_pixel(area.x, scale, width);
  int top = device_pixel(area.y, scale, height);
  // Edges are rounded, not sizes, so adjoining rectangles share an edge: x 10.4 and width 10.4 at
  // scale 1 span 10 to 21, 11 pixels.
  int right = device_pixel(area.x + area.width, scale, width);
  int bottom = device_pixel(area.y + area.height, scale, height);
  if (right <= left || bottom <= top) return std::nullopt;
  return PixelRect{left, top, right - left, bottom - top};
}

}  // namespace velkor
