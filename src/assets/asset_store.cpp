/*
 * Finds an asset by a linear scan that compares each path without its leading slash; the first
 * match wins.
 */
#include "assets/asset_store.h"

namespace velkor::assets {

const AssetEntry* AssetStore::find(std::string_view relative_path) const {
  for (const AssetEntry& entry : entries_) {
    std::string_view path = entry.path;
    if (path.starts_with('/')) path.remove_prefix(1);
    if (path == relative_path) return &entry;
  }
  return nullptr;
}

}  // namespace velkor::assets
