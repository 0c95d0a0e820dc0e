#pragma once
// Carries out the document's requests: checks each one, runs it, and answers it exactly once.

#include <functional>
#include <string>
#include <string_view>

#include "portable/host_operation.h"
#include "portable/window_operations.h"
#include "secrets/token_store.h"

namespace velkor {

class BridgeDispatcher {
 public:
  // Receives the answer's JSON text, possibly after `handle` has returned.
  using Respond = std::function<void(std::string)>;

  BridgeDispatcher(const PermissionSet& permissions, WindowOperations& window, TokenStore& tokens)
      : permissions_(permissions), window_(window), tokens_(tokens) {}

  BridgeDispatcher(const BridgeDispatcher&) = delete;
  BridgeDispatcher& operator=(const BridgeDispatcher&) = delete;

  void handle(std::string_view request_text, Respond respond);

 private:
  const PermissionSet& permissions_;
  WindowOperations& window_;
  TokenStore& tokens_;
};

}  // namespace velkor
