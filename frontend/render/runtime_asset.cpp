/*
 * Turns a picture reference into an address by testing its form in turn: empty, absolute, rooted
 * path, and last an inscription id.
 */
#include "render/runtime_asset.h"

#include "api/resource_paths.h"

namespace velkor::render {

std::string runtime_asset_address(const api::ApiClient& api, std::string_view reference) {
  if (reference.empty()) return {};
  if (reference.starts_with("http://") || reference.starts_with("https://")) return std::string(reference);
  if (reference.starts_with('/')) return api.apiUrl(reference);
  return api.apiUrl(api::resource_path(api_paths::raw_inscription, reference));
}

}  // namespace velkor::render
