#pragma once
// How the host answers a request to the app's origin, the same for every web view: the asset the serving rule
// picks, decompressed, with the headers every answer of the origin carries.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/asset_store.h"
#include "common/error_or.h"
#include "common/web_origin.h"

namespace velkor {

struct AssetAnswer {
  const assets::AssetEntry* entry;
  std::vector<unsigned char> body;
  std::vector<std::pair<std::string_view, std::string>> headers;  // content type first
};

enum class AssetRefusal {
  NotFound,  // another origin, or a store without the document
  Corrupt,   // the stored stream does not decompress to its recorded size
};

struct AssetFailure {
  AssetRefusal refusal;
  std::string message;

  bool operator==(const AssetFailure&) const = default;
};

using AssetResult = ErrorOr<AssetAnswer, AssetFailure>;

// `uri` is the whole request address as the web view sends it; its query and fragment name no asset.
AssetResult answer_asset_request(const assets::AssetStore& store, const Origin& app_origin, std::string_view uri);

}  // namespace velkor
