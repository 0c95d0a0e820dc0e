#pragma once
// Which children may stay where they are when a list is reordered: those in
// one longest run whose current positions already ascend. Every other child
// moves once, so moving one child anywhere costs one insertion.

#include <vector>

namespace velkor::ui {

// `positions[i]` is the current index of the i-th wanted child, or negative
// when it is not in place yet (it never stays).
std::vector<bool> in_longest_ordered_run(const std::vector<int>& positions);

}  // namespace velkor::ui
