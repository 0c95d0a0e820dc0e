/*
 * Keeps a list and a cursor: visit cuts the list after the cursor and appends, while back and
 * forward move the cursor alone and stop at the ends.
 */
#include "shell/input_history.h"

namespace velkor::shell {

void InputHistory::visit(const std::string& input) {
  if (!inputs_.empty() && inputs_[current_] == input) return;
  // With A, B, C and the cursor on A, viewing D leaves A, D.
  if (!inputs_.empty()) inputs_.resize(current_ + 1);
  inputs_.push_back(input);
  current_ = inputs_.size() - 1;
}

std::optional<std::string> InputHistory::back() {
  if (inputs_.empty() || current_ == 0) return std::nullopt;
  return inputs_[--current_];
}

std::optional<std::string> InputHistory::forward() {
  if (inputs_.empty() || current_ + 1 == inputs_.size()) return std::nullopt;
  return inputs_[++current_];
}

}  // namespace velkor::shell
