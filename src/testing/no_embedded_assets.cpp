// Test builds only: an asset store without the document, so that building the configuration fails.
#include "assets/embedded_assets.h"

namespace velkor::assets {

std::span<const AssetEntry> embedded_assets() { return {}; }

}  // namespace velkor::assets
