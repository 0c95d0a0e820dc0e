#pragma once
// What every view may reach besides its props: the API client and the
// browser seams. A root hands it to its views as their context.

#include "api/api_client.h"
#include "platform/browser_window.h"
#include "platform/document_address.h"
#include "platform/host_bridge.h"
#include "platform/key_value_store.h"
#include "services/arrow_keys.h"
#include "services/frame_turns.h"

namespace velkor {

struct Services {
  api::ApiClient& api;
  platform::KeyValueStore& storage;
  platform::DocumentAddress& address;
  platform::HostBridge& host;
  platform::BrowserWindow& window;
  ArrowKeys& arrows;
  FrameTurns& frame_turns;
};

}  // namespace velkor
