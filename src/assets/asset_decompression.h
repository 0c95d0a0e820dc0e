#pragma once

#include <vector>

#include "assets/asset_store.h"
#include "common/error_or.h"

namespace velkor::assets {

// The plain bytes of an entry; an error when the stream is corrupt or its size differs from the recorded one.
ErrorOr<std::vector<unsigned char>> decompress(const AssetEntry& entry);

}  // namespace velkor::assets
