/*
 * Keeps the latest requests as JSON objects in a bounded queue. A mutex guards each use of the
 * queue, so server threads can record while another reads or clears.
 */
#include "request_log.h"

#include <httplib.h>

namespace velkor::viewer_api {

void RequestLog::record(const httplib::Request& request) {
  nlohmann::json entry = {{"method", request.method}, {"target", request.target}, {"path", request.path}};
  for (const auto& [header, field] :
       {std::pair{"Authorization", "authorization"}, std::pair{"Range", "range"}, std::pair{"Origin", "origin"}}) {
    // An absent header leaves its key out, which tells it apart from one sent empty.
    if (request.has_header(header)) entry[field] = request.get_header_value(header);
  }
  // The entry is built before locking, so the lock covers only the queue.
  const std::lock_guard lock(mutex_);
  if (entries_.size() == capacity) entries_.pop_front();
  entries_.push_back(std::move(entry));
}

void RequestLog::clear() {
  const std::lock_guard lock(mutex_);
  entries_.clear();
}

nlohmann::json RequestLog::entries() const {
  const std::lock_guard lock(mutex_);
  nlohmann::json list = nlohmann::json::array();
  for (const auto& entry : entries_) list.push_back(entry);
  return list;
}

}  // namespace velkor::viewer_api
