#pragma once
// The asset table generated from the built front end at build time.

#include <span>

#include "assets/asset_store.h"

namespace velkor::assets {

std::span<const AssetEntry> embedded_assets();

}  // namespace velkor::assets
