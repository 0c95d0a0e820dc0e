#pragma once
// The document's local storage: texts under texts, kept between runs.

#include <optional>
#include <string>
#include <string_view>

namespace velkor::platform {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual std::optional<std::string> get(std::string_view key) const = 0;
  virtual void set(std::string_view key, std::string_view value) = 0;
  virtual void remove(std::string_view key) = 0;
};

}  // namespace velkor::platform
