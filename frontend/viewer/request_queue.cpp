#include "viewer/request_queue.h"

namespace velkor::viewer {

std::shared_ptr<RequestQueue> RequestQueue::create(const api::ApiClient& api, std::size_t limit,
                                                   ui::LoadTicket ticket) {
  return std::shared_ptr<RequestQueue>(new RequestQueue(api, limit, std::move(ticket)));
}

void RequestQueue::push(std::string path, api::RequestOptions options, api::ApiCallback done) {
  waiting_.push_back({std::move(path), std::move(options), std::move(done)});
  start_waiting();
}

void RequestQueue::start_waiting() {
  if (!current()) {
    waiting_.clear();
    return;
  }
  while (in_flight_ < limit_ && !waiting_.empty()) {
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    ++in_flight_;
    api_.apiRequest(next.path, std::move(next.options),
                    [self = shared_from_this(), done = std::move(next.done)](api::ApiResult answer) {
                      --self->in_flight_;
                      if (!self->current()) return self->waiting_.clear();
                      done(std::move(answer));
                      self->start_waiting();
                    });
  }
}

}  // namespace velkor::viewer
