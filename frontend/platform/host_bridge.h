#pragma once
// The operations the desktop host offers the document: four on its window and
// two on the stored API token. Each completes later; outside the host every
// operation fails at once.

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace velkor::platform {

struct HostFailure {
  std::string description;
};

template <class T>
using HostResult = std::variant<T, HostFailure>;

struct Done {};

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  virtual void minimize(std::function<void(HostResult<Done>)> done) = 0;
  virtual void is_maximized(std::function<void(HostResult<bool>)> done) = 0;
  virtual void maximize(std::function<void(HostResult<Done>)> done) = 0;
  virtual void unmaximize(std::function<void(HostResult<Done>)> done) = 0;
  virtual void read_token(std::function<void(HostResult<std::optional<std::string>>)> done) = 0;
  // None removes the stored token.
  virtual void store_token(std::optional<std::string> token, std::function<void(HostResult<Done>)> done) = 0;
};

}  // namespace velkor::platform
