#pragma once

#include <webkit2/webkit2.h>

#include <string_view>

#include "assets/asset_store.h"

namespace velkor::gtk {

// Serves `store` under scheme://host/ to every web view of `context`, decompressing each asset per request.
// The scheme is secure and CORS-enabled, but not local: WebKit denies local storage to local origins.
// `store` must outlive the context.
void register_asset_scheme(WebKitWebContext* context, const assets::AssetStore& store, std::string_view scheme,
                           std::string_view host);

}  // namespace velkor::gtk
