#pragma once
// Sends the API requests of one load in the order they are queued, with a
// bounded number in flight: few while the connection takes one request at a
// time, many more once an answer has come over one that multiplexes. Once the
// load is stale it sends nothing more, and the answers of requests already
// sent are dropped.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "api/api_client.h"
#include "ui/load_ticket.h"

namespace velkor::viewer {

struct InFlightLimits {
  std::size_t one_at_a_time;  // per connection, as over HTTP/1.1
  std::size_t multiplexed;    // over HTTP/2 and HTTP/3
};

class RequestQueue : public std::enable_shared_from_this<RequestQueue> {
 public:
  static std::shared_ptr<RequestQueue> create(const api::ApiClient& api, InFlightLimits limits, ui::LoadTicket ticket);

  // `done` runs with the answer, only while the load is current.
  void push(std::string path, api::RequestOptions options, api::ApiCallback done);

  bool current() const { return ticket_.current(); }

 private:
  RequestQueue(const api::ApiClient& api, InFlightLimits limits, ui::LoadTicket ticket)
      : api_(api), limits_(limits), limit_(limits.one_at_a_time), ticket_(std::move(ticket)) {}
  void start_waiting();
  void forget_waiting();

  struct Waiting {
    std::string path;
    api::RequestOptions options;
    api::ApiCallback done;
  };

  const api::ApiClient& api_;
  InFlightLimits limits_;
  std::size_t limit_;
  ui::LoadTicket ticket_;
  std::vector<Waiting> waiting_;  // from `next_` on
  std::size_t next_ = 0;
  std::size_t in_flight_ = 0;
};

}  // namespace velkor::viewer
