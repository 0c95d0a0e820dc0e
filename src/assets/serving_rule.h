#pragma once
// Which asset answers a request to the app's origin.

#include <string_view>

#include "assets/asset_store.h"

namespace velkor::assets {

// `request_path` is the path of the request as sent (percent escapes intact, no query).
// Tries the path, then the path with ".html", with "/index.html", and finally "index.html";
// none only when the store has no document at all.
const AssetEntry* resolve_request_path(const AssetStore& store, std::string_view request_path);

}  // namespace velkor::assets
