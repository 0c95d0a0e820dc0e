#pragma once
// The token in the Secret Service (libsecret), as a generic secret of the current user named
// "velkor:viewer-api-token", with the provider's origin as the item's "origin" attribute. Asynchronous calls only: a
// locked keyring may prompt, and the synchronous calls would freeze the window meanwhile. A dismissed prompt reads as
// no token.

#include <gio/gio.h>

#include "gtk/g_object_ptr.h"
#include "portable/token_store.h"

namespace velkor {

class SecretServiceTokenStore final : public TokenStore {
 public:
  SecretServiceTokenStore();
  // Calls still running are cancelled and never complete.
  ~SecretServiceTokenStore() override;

  SecretServiceTokenStore(const SecretServiceTokenStore&) = delete;
  SecretServiceTokenStore& operator=(const SecretServiceTokenStore&) = delete;

  void read(const TokenQuery& query, ReadDone done) override;
  void store(std::optional<BoundToken> token, StoreDone done) override;

 private:
  gtk::g_object_ptr<GCancellable> cancellable_;
};

}  // namespace velkor
