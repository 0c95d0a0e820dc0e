#pragma once
// The token in the Windows Credential Manager, as the current user's generic credential
// "velkor:viewer-api-token": the token's UTF-8 bytes as the secret, and the origin of the provider it was entered
// for as the credential's comment, so that a token is only ever sent to the provider it belongs to. The
// Credential Manager answers at once and never prompts, so every call completes before it returns.

#include <optional>
#include <string>

#include "common/error_or.h"
#include "portable/token_store.h"

namespace velkor {

class CredentialManagerTokenStore final : public TokenStore {
 public:
  void read(const TokenQuery& query, ReadDone done) override;
  void store(std::optional<BoundToken> token, StoreDone done) override;

  // The token and its provider (an empty origin for none); none when nothing is stored.
  ErrorOr<std::optional<BoundToken>> read_bound() const;
  // Replaces the stored token and its provider.
  Status store_bound(const BoundToken& token);
  // Removing a token that is not there is a success: the result is the same.
  Status remove();
};

}  // namespace velkor
