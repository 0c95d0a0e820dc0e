/*
 * Each push and each answer starts as many waiting requests as the limit allows. The answer
 * callbacks share ownership of the queue, so it lives until the last one is gone; create()
 * provides the shared owner this needs. The ApiClient is held by reference and must outlive the
 * queue.
 */
#include "viewer/request_queue.h"

namespace velkor::viewer {

std::shared_ptr<RequestQueue> RequestQueue::create(const api::ApiClient& api, InFlightLimits limits,
                                                   ui::LoadTicket ticket) {
  return std::shared_ptr<RequestQueue>(new RequestQueue(api, limits, std::move(ticket)));
}

void RequestQueue::push(std::string path, api::RequestOptions options, api::ApiCallback done) {
  waiting_.push_back({std::move(path), std::move(options), std::move(done)});
  start_waiting();
}

void RequestQueue::start_waiting() {
  if (!current()) return forget_waiting();
  while (in_flight_ < limit_ && next_ < waiting_.size()) {
    // Moved out first, since a push during the call may reallocate `waiting_`.
    Waiting next = std::move(waiting_[next_++]);
    ++in_flight_;
    api_.apiRequest(next.path, std::move(next.options),
                    [self = shared_from_this(), done = std::move(next.done)](api::ApiResult answer) {
                      --self->in_flight_;
                      if (!self->current()) return self->forget_waiting();
                      // Raised before start_waiting(), so the extra slots fill at once; it never
                      // drops back.
                      if (answer && answer.value().multiplexed()) self->limit_ = self->limits_.multiplexed;
                      // The next request's round trip overlaps the handling of this answer; what the
                      // handling queues is sent as it is pushed.
                      self->start_waiting();
                      done(std::move(answer));
                    });
  }
}

void RequestQueue::forget_waiting() {
  waiting_.clear();
  next_ = 0;
}

}  // namespace velkor::viewer
