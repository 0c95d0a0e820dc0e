/*
 * Pure functions that find the current page, pick the pages to draw and compute an album's next
 * state. The state names a page by number, which is turned into a list position before comparing
 * or stepping. A chosen number that no child has counts as position 0, so a state kept from an
 * older list still resolves.
 */
#include "render/album_stepping.h"

#include <algorithm>
#include <cmath>

namespace velkor::render {

namespace {

std::optional<std::size_t> first_position_of(const std::vector<RuntimeChild>& children, double number) {
  auto it = std::find_if(children.begin(), children.end(), [&](const RuntimeChild& c) { return c.number == number; });
  if (it == children.end()) return std::nullopt;
  return static_cast<std::size_t>(it - children.begin());
}

AlbumState opened_at_first(const std::vector<RuntimeChild>& children) { return {true, first_page_number(children)}; }

}  // namespace

double first_page_number(const std::vector<RuntimeChild>& children) {
  return children.empty() ? 1 : children.front().number;
}

std::size_t current_page_position(const std::vector<RuntimeChild>& children, const AlbumState& state) {
  return first_position_of(children, state.chosen.value_or(first_page_number(children))).value_or(0);
}

PageRange page_window(const std::vector<RuntimeChild>& children, const AlbumState& state,
                      const model::AlbumParameters& parameters) {
  if (!state.open) return {};
  double n = static_cast<double>(children.size());
  double g = static_cast<double>(current_page_position(children, state));
  // Fractional limits end up as whole positions: with 10 pages, position 4, 1.5 before and 1.5
  // after, first is ceil(2.5) = 3 and end is ceil(6.5) = 7, so positions 3 to 6 are drawn.
  double first = std::ceil(std::max(0.0, g - parameters.before));
  double end = std::min(n, g + parameters.after + 1);
  // Catches the empty list too. Past this point 0 <= first < end <= n, which keeps the conversions
  // to size_t in range.
  if (!(end > first)) return {};
  // Whole positions below `end`.
  return {static_cast<std::size_t>(first), static_cast<std::size_t>(std::ceil(end))};
}

PageRole page_role(const std::vector<RuntimeChild>& children, const AlbumState& state, double page_number) {
  auto position = first_position_of(children, page_number);
  auto current = current_page_position(children, state);
  // A number that no child has is treated as current.
  if (!position || *position == current) return PageRole::Current;
  return *position < current ? PageRole::Turned : PageRole::Coming;
}

AlbumState step_album(const std::vector<RuntimeChild>& children, const AlbumState& state, int step) {
  if (!state.open) return opened_at_first(children);
  // Signed, so a step back from position 0 gives -1 and closes the album instead of wrapping round
  // to a huge position.
  auto target = static_cast<long long>(current_page_position(children, state)) + step;
  if (target < 0) return {};
  if (target >= static_cast<long long>(children.size())) return state;
  return {true, children[static_cast<std::size_t>(target)].number};
}

AlbumState toggle_album_cover(const std::vector<RuntimeChild>& children, const AlbumState& state) {
  return state.open ? AlbumState{} : opened_at_first(children);
}

}  // namespace velkor::render
