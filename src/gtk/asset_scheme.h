#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string_view>

#include "assets/asset_store.h"
#include "portable/api_relay_rule.h"

namespace velkor::gtk {

// Takes a request on the relay's path and answers it once, later.
using RelayHandler = std::function<void(const RelayCall&, std::function<void(RelayAnswer)>)>;

// Serves `store` under scheme://host/ to every web view of `context`, decompressing each asset per request, and
// hands requests on the relay's path to `relay`.
// The scheme is secure and CORS-enabled, but not local: WebKit denies local storage to local origins.
// `store` must outlive the context.
void register_asset_scheme(WebKitWebContext* context, const assets::AssetStore& store, std::string_view scheme,
                           std::string_view host, RelayHandler relay);

}  // namespace velkor::gtk
