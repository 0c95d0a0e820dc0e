#pragma once
// The token store as the host's document and relay reach it: after every store, whether it went through or not,
// it says that the stored tokens may have changed, so that the document forgets what it knew of them.

#include <functional>
#include <utility>

#include "portable/token_store.h"

namespace velkor {

class WatchedTokenStore final : public TokenStore {
 public:
  // `store` must outlive this one.
  WatchedTokenStore(TokenStore& store, std::function<void()> changed) : store_(store), changed_(std::move(changed)) {}

  void read(const TokenQuery& query, ReadDone done) override { store_.read(query, std::move(done)); }
  // `changed` runs before `done`, so that the document hears of the change before the answer to its store.
  void store(std::optional<BoundToken> token, StoreDone done) override {
    store_.store(std::move(token), [changed = changed_, done = std::move(done)](Status status) {
      changed();
      done(std::move(status));
    });
  }

 private:
  TokenStore& store_;
  std::function<void()> changed_;
};

}  // namespace velkor
