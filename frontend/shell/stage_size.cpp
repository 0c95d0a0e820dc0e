/*
 * Computes the side from whichever of width and height leaves less room, with 280 as the floor.
 */
#include "shell/stage_size.h"

#include <algorithm>

namespace velkor::shell {

// A viewport of 1000 by 800 with the info panel gives min(570, 650), so 570.
double stage_size(platform::Viewport viewport, bool info_shown) {
  double width = viewport.width - (info_shown ? 430 : 60);
  double height = viewport.height - 150;
  return std::max(std::min(width, height), 280.0);
}

}  // namespace velkor::shell
