#pragma once
// The suitcase shelf: one card per child on a content strip of full width,
// of which only a window around the scroll position is drawn.

#include <cstddef>

namespace velkor::render {

inline constexpr double shelf_margin = 42;
inline constexpr double shelf_card_width = 700;
inline constexpr double shelf_card_height = 600;
inline constexpr double shelf_pitch = 736;  // a card and its gap; also the buttons' scroll step

double shelf_content_width(std::size_t count);
double shelf_card_left(std::size_t position);

// List positions [first, end) of the cards drawn for `count` children, a
// window of `window` cards (at least 1) and the shelf's scroll offset.
struct ShelfRange {
  std::size_t first = 0;
  std::size_t end = 0;

  bool operator==(const ShelfRange&) const = default;
};

ShelfRange shelf_window(std::size_t count, double window, double scroll);

}  // namespace velkor::render
