#pragma once
// Carries out the document's requests: checks each one, runs it, and answers it exactly once.

#include <functional>
#include <string>
#include <string_view>

#include "portable/content_watchdog.h"
#include "portable/host_operation.h"
#include "portable/launch_queue.h"
#include "portable/stage_pictures.h"
#include "portable/token_store.h"
#include "portable/window_operations.h"

namespace velkor {

class BridgeDispatcher {
 public:
  // Receives the answer's JSON text, possibly after `handle` has returned.
  using Respond = std::function<void(std::string)>;

  struct Services {
    WindowOperations& window;
    TokenStore& tokens;
    LaunchQueue& launches;
    StagePictures& pictures;
    ContentWatchdog& content;
  };

  BridgeDispatcher(const PermissionSet& permissions, Services services)
      : permissions_(permissions), services_(services) {}

  BridgeDispatcher(const BridgeDispatcher&) = delete;
  BridgeDispatcher& operator=(const BridgeDispatcher&) = delete;

  void handle(std::string_view request_text, Respond respond);

 private:
  const PermissionSet& permissions_;
  Services services_;
};

}  // namespace velkor
