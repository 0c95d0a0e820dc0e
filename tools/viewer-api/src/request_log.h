#pragma once
// The recent requests of the API origin, for tests that check what the viewer sent,
// in which order and with which token.

#include <cstddef>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>

namespace httplib {
struct Request;
}

namespace velkor::viewer_api {

class RequestLog {
 public:
  static constexpr std::size_t capacity = 1000;

  // Notes method, target as sent (path with query, still percent-encoded), decoded path,
  // and the Authorization, Range and Origin headers when present. The oldest entry goes first when full.
  void record(const httplib::Request& request);
  void clear();
  // Oldest first.
  nlohmann::json entries() const;

 private:
  mutable std::mutex mutex_;
  std::deque<nlohmann::json> entries_;
};

}  // namespace velkor::viewer_api
