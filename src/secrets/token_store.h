#pragma once
// The user's API token, kept in the operating system's store of user secrets and nowhere else.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lib/result.h"

namespace velkor {

// The name the token is kept under.
inline constexpr std::string_view token_secret_name = "velkor:viewer-api-token";

// Both operations complete later, on the thread's main loop.
class TokenStore {
 public:
  using ReadDone = std::function<void(Result<std::optional<std::string>>)>;
  using StoreDone = std::function<void(Status)>;

  virtual ~TokenStore() = default;

  // None when nothing is stored.
  virtual void read(ReadDone done) = 0;
  // A token replaces the stored one; none removes it.
  virtual void store(std::optional<std::string> token, StoreDone done) = 0;
};

}  // namespace velkor
