#pragma once
// One window per user session: the first start owns a named mutex in the session's own namespace ("Local\").

#include <windows.h>

#include <string_view>

namespace velkor::win32 {

class SingleInstance {
 public:
  // Claims `Local\<identifier>`; the claim lasts as long as this object.
  explicit SingleInstance(std::string_view identifier);
  ~SingleInstance();

  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // No other process of the session holds the claim.
  bool first() const { return first_; }

 private:
  HANDLE mutex_;
  bool first_;
};

}  // namespace velkor::win32
