#pragma once
// Addresses of the pictures a runtime spec names. The web view loads them
// itself, without a bearer token.

#include <string>
#include <string_view>

#include "api/api_client.h"

namespace velkor::render {

// Empty for an empty reference; absolute addresses unchanged; a path made
// absolute by the API client; anything else is an inscription's raw content.
std::string runtime_asset_address(const api::ApiClient& api, std::string_view reference);

}  // namespace velkor::render
