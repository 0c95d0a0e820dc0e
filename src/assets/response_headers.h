#pragma once
// The headers of every answer from the app's origin.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/asset_store.h"

namespace velkor::assets {

// The app's Content Security Policy, which index.html also carries in a <meta>. Scripts only from the app
// (the module compiles with 'wasm-unsafe-eval'; nothing inline, no eval), styles from the app (the runtime
// sets its styles through the CSSOM), fonts from the app and data: (the symbol font), pictures from wherever
// the viewer loads them; frames and requests only to web addresses, since the API's origin is the user's
// choice (requests also to the app, for the module and its preload).
inline constexpr std::string_view document_policy =
    "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; font-src 'self' data:; "
    "img-src 'self' http: https: data: blob:; connect-src 'self' http: https:; frame-src http: https:; "
    "object-src 'none'; base-uri 'none'; form-action 'none'";

// The policy as a header: a <meta> cannot forbid framing, the header also refuses every embedding page.
std::string header_policy();

// Content type, the policy and nosniff, in that order.
std::vector<std::pair<std::string_view, std::string>> response_headers(const AssetEntry& entry);

}  // namespace velkor::assets
