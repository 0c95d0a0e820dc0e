#pragma once
// Which device pixels of the web view's picture show a rectangle of the document's viewport.

#include <optional>

#include "portable/stage_pictures.h"

namespace velkor {

struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;

  bool operator==(const PixelRect&) const = default;
};

// `scale` is device pixels per CSS pixel (page zoom times the screen's scale); the view's picture is
// `width` × `height` device pixels. The rectangle is cut to the picture; none when nothing of it is left.
std::optional<PixelRect> picture_crop(StageRect area, double scale, int width, int height);

}  // namespace velkor
