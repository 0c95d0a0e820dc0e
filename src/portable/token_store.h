#pragma once
// The user's API token, kept in the operating system's store of user secrets and nowhere else.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/error_or.h"
#include "portable/token_binding.h"

namespace velkor {

// The name the token is kept under.
inline constexpr std::string_view token_secret_name = "velkor:viewer-api-token";

using protocol::BoundToken;

// Both operations complete later, on the thread's main loop.
class TokenStore {
 public:
  using ReadDone = std::function<void(ErrorOr<std::optional<std::string>>)>;
  using StoreDone = std::function<void(Status)>;

  virtual ~TokenStore() = default;

  // The token `choose_token` picks for the query, bound as it says; none when there is no such token.
  virtual void read(const TokenQuery& query, ReadDone done) = 0;
  // A token replaces every stored one; none removes them.
  virtual void store(std::optional<BoundToken> token, StoreDone done) = 0;
};

}  // namespace velkor
