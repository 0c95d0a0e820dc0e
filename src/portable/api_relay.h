#pragma once
// The host's relay of the document's API requests: it sends each on with its own HTTP stack and adds the token
// bound to that API's origin, so the web view sends them to its own origin, without a preflight. An API whose
// origin no token is bound to is not relayed: the relay never reaches anything but the API the user saved a
// token for.

#include <functional>

#include "portable/api_relay_rule.h"
#include "portable/http_client.h"
#include "portable/token_store.h"

namespace velkor {

class ApiRelay {
 public:
  using Answer = std::function<void(RelayAnswer)>;

  // All three must outlive the relay.
  ApiRelay(const Origin& app_origin, TokenStore& tokens, HttpClient& http)
      : app_origin_(app_origin), tokens_(tokens), http_(http) {}

  // `answer` is called once, later.
  void handle(const RelayCall& call, Answer answer);

 private:
  const Origin& app_origin_;
  TokenStore& tokens_;
  HttpClient& http_;
};

}  // namespace velkor
