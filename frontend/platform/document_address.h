#pragma once
// The document's own address: its origin and query are read, and it can be
// replaced without adding a history entry.

#include <string>

namespace velkor::platform {

class DocumentAddress {
 public:
  virtual ~DocumentAddress() = default;
  // "scheme://host[:port]", as the location gives it.
  virtual std::string origin() const = 0;
  virtual std::string path() const = 0;
  // The query without its leading "?".
  virtual std::string query() const = 0;
  virtual void replace(const std::string& path_and_query) = 0;
};

}  // namespace velkor::platform
