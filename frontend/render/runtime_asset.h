#pragma once
// Addresses of the pictures a runtime spec names. The web view loads them
// itself, without a bearer token.

#include <string>
#include <string_view>

#include "api/api_client.h"
#include "core/js_value.h"

namespace velkor::render {

// Empty for an empty reference; absolute addresses unchanged; a path made
// absolute by the API client; anything else is an inscription's raw content.
std::string runtime_asset_address(const api::ApiClient& api, std::string_view reference);

// The address of the content spec's `assets.<name>`; empty when that is absent or not a text.
std::string spec_asset_address(const api::ApiClient& api, const js::Json& spec, std::string_view name);

}  // namespace velkor::render
