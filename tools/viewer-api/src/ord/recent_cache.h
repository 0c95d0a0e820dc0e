#pragma once
// A bounded, thread-safe cache of the most recently used answers. Each entry has a cost (its size in
// bytes, or 1); when the total passes the budget the least recently used entries go. A reader says how
// old an entry it accepts, so records that never change and records that do share one cache.

#include <chrono>
#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace velkor::viewer_api {

template <typename Value>
class RecentCache {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration any_age = Clock::duration::max();

  explicit RecentCache(std::size_t budget) : budget_(budget) {}

  std::optional<Value> find(const std::string& key, Clock::duration max_age = any_age) {
    std::lock_guard lock(mutex_);
    const auto found = index_.find(key);
    if (found == index_.end()) return std::nullopt;
    const Entry& entry = *found->second;
    if (max_age != any_age && Clock::now() - entry.stored > max_age) return std::nullopt;
    entries_.splice(entries_.begin(), entries_, found->second);
    return entry.value;
  }

  void store(const std::string& key, Value value, std::size_t cost = 1) {
    if (cost > budget_) return;
    std::lock_guard lock(mutex_);
    if (const auto found = index_.find(key); found != index_.end()) drop(found->second);
    entries_.push_front(Entry{key, std::move(value), cost, Clock::now()});
    index_[key] = entries_.begin();
    used_ += cost;
    while (used_ > budget_) drop(std::prev(entries_.end()));
  }

 private:
  struct Entry {
    std::string key;
    Value value;
    std::size_t cost;
    Clock::time_point stored;
  };

  void drop(typename std::list<Entry>::iterator entry) {
    used_ -= entry->cost;
    index_.erase(entry->key);
    entries_.erase(entry);
  }

  std::mutex mutex_;
  std::size_t budget_;
  std::size_t used_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

}  // namespace velkor::viewer_api
