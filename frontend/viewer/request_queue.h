#pragma once
// Sends the API requests of one load in the order they are queued, with a
// bounded number in flight. Once the load is stale it sends nothing more, and
// the answers of requests already sent are dropped.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "api/api_client.h"
#include "ui/load_ticket.h"

namespace velkor::viewer {

class RequestQueue : public std::enable_shared_from_this<RequestQueue> {
 public:
  static std::shared_ptr<RequestQueue> create(const api::ApiClient& api, std::size_t limit, ui::LoadTicket ticket);

  // `done` runs with the answer, only while the load is current.
  void push(std::string path, api::RequestOptions options, api::ApiCallback done);

  bool current() const { return ticket_.current(); }

 private:
  RequestQueue(const api::ApiClient& api, std::size_t limit, ui::LoadTicket ticket)
      : api_(api), limit_(limit), ticket_(std::move(ticket)) {}
  void start_waiting();
  void forget_waiting();

  struct Waiting {
    std::string path;
    api::RequestOptions options;
    api::ApiCallback done;
  };

  const api::ApiClient& api_;
  std::size_t limit_;
  ui::LoadTicket ticket_;
  std::vector<Waiting> waiting_;  // from `next_` on
  std::size_t next_ = 0;
  std::size_t in_flight_ = 0;
};

}  // namespace velkor::viewer
