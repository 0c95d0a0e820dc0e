/*
 * Places cards on a fixed-pitch strip and works out which of them a scroll offset needs drawn.
 */
#include "render/shelf_window.h"

#include <algorithm>
#include <cmath>

namespace velkor::render {

double shelf_content_width(std::size_t count) {
  double n = static_cast<double>(count);
  return 2 * shelf_margin + n * shelf_card_width + std::max(0.0, n - 1) * (shelf_pitch - shelf_card_width);
}

double shelf_card_left(std::size_t position) { return shelf_margin + static_cast<double>(position) * shelf_pitch; }

// Drawing starts one card before the one at the scroll offset, held within the list. Ten cards,
// window 3, scroll 1600: floor(1558 / 736) - 1 = 1, so [1, 4).
ShelfRange shelf_window(std::size_t count, double window, double scroll) {
  double n = static_cast<double>(count);
  double w = std::isfinite(window) ? std::max(1.0, window) : 1.0;
  double s = std::isfinite(scroll) ? scroll : 0.0;
  double t =
      std::max(0.0, std::min(std::max(0.0, n - w), std::floor(std::max(0.0, s - shelf_margin) / shelf_pitch) - 1));
  // Whole positions from t up to t + w - 1 that exist.
  double first = std::ceil(t);
  double end = std::min(n, std::floor(t + w - 1) + 1);
  // Reached with no children, where both bounds are 0.
  if (end <= first) return {};
  return {static_cast<std::size_t>(first), static_cast<std::size_t>(end)};
}

}  // namespace velkor::render
