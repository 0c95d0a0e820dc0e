/*
 * Passes start requests on in order, holding later ones back between a reload and the next take.
 */
#include "portable/launch_queue.h"

#include <utility>

namespace velkor {

void LaunchQueue::take(const std::function<void(const LaunchRequest&)>& answer) {
  LaunchRequest first{std::exchange(start_.input, std::nullopt), start_.api_base_url};
  taken_ = true;
  answer(first);
  // The list is moved out first, so a push that leads to new waiting entries cannot disturb this
  // loop.
  for (const LaunchRequest& later : std::exchange(waiting_, {})) push_(later);
}

void LaunchQueue::arrive(LaunchRequest later) {
  if (taken_) {
    push_(later);
  } else {
    waiting_.push_back(std::move(later));
  }
}

}  // namespace velkor
