/*
 * Uses a zero-delay timer as the border between tasks: take queues behind it, and next_task
 * empties the queue.
 */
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
  bool entered = false;
  // enter() comes first so that every waiting frame gets its call.
  for (Enter& enter : std::exchange(waiting_, {})) entered = enter() || entered;
  if (entered) end_task_after_this();
}

}  // namespace velkor
