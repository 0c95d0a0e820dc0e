#include "services/frame_turns.h"

#include <utility>

namespace velkor {

bool FrameTurns::take(Enter enter) {
  if (taken_) {
    waiting_.push_back(std::move(enter));
    return false;
  }
  end_task_after_this();
  return true;
}

void FrameTurns::end_task_after_this() {
  taken_ = true;
  window_.after(0, [this] { next_task(); });
}

void FrameTurns::next_task() {
  taken_ = false;
  while (!waiting_.empty()) {
    Enter enter = std::move(waiting_.front());
    waiting_.pop_front();
    if (enter()) return end_task_after_this();
  }
}

}  // namespace velkor
