/*
 * Finds a longest strictly ascending run in one pass with a binary search per entry, then walks
 * back from its last entry to mark the members.
 */
#include "ui/ordered_run.h"

#include <algorithm>

namespace velkor::ui {

std::vector<bool> in_longest_ordered_run(const std::vector<int>& positions) {
  const int none = -1;
  // tails[k]: the entry ending the best run of length k + 1 found so far.
  std::vector<int> tails;
  std::vector<int> previous(positions.size(), none);
  for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
    if (positions[i] < 0) continue;
    // For positions 2, 0, 1, 3 the entry at 0 replaces the one at 2 as the best end of a run of
    // one, 1 and 3 extend it, and only the first child has to move.
    auto slot = std::lower_bound(tails.begin(), tails.end(), positions[i],
                                 [&](int entry, int position) { return positions[entry] < position; });
    if (slot != tails.begin()) previous[i] = *(slot - 1);
    if (slot == tails.end()) {
      tails.push_back(i);
    } else {
      *slot = i;
    }
  }
  std::vector<bool> stays(positions.size(), false);
  for (int i = tails.empty() ? none : tails.back(); i != none; i = previous[i]) stays[i] = true;
  return stays;
}

}  // namespace velkor::ui
