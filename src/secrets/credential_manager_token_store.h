#pragma once
// The token in the Windows Credential Manager, as the current user's generic credential
// "velkor:viewer-api-token": the token's UTF-8 bytes as the secret, and the origin of the provider it was entered
// for as the credential's comment, so that a token is only ever sent to the provider it belongs to. The
// Credential Manager answers at once and never prompts, so every call completes before it returns.

#include <optional>
#include <string>

#include "lib/result.h"
#include "secrets/token_store.h"

namespace velkor {

// A stored token and the origin of its provider ("https://api.example.org"; empty when stored for none).
struct BoundToken {
  std::string token;
  std::string provider_origin;

  bool operator==(const BoundToken&) const = default;
};

class CredentialManagerTokenStore final : public TokenStore {
 public:
  // The token whatever provider it was stored for.
  void read(ReadDone done) override;
  // Stores the token for no particular provider; none removes it.
  void store(std::optional<std::string> token, StoreDone done) override;

  // The token and its provider; none when nothing is stored.
  Result<std::optional<BoundToken>> read_bound() const;
  // The token only when it was stored for `provider_origin`.
  Result<std::optional<std::string>> read_for(std::string_view provider_origin) const;
  // Replaces the stored token and its provider.
  Status store_bound(const BoundToken& token);
  // Removing a token that is not there is a success: the result is the same.
  Status remove();
};

}  // namespace velkor
