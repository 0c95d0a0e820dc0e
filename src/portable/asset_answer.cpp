/*
 * Answers a request address in stages: origin check, path lookup in the store, decompression,
 * headers. The first stage that fails ends the request with its own refusal, so a body is only
 * produced for an entry that was found.
 */
#include "portable/asset_answer.h"

#include "assets/asset_decompression.h"
#include "assets/response_headers.h"
#include "assets/serving_rule.h"

namespace velkor {
namespace {

// The path as sent, percent escapes intact: after the authority, up to the query or fragment.
std::string_view request_path(std::string_view uri) {
  std::string_view rest = uri.substr(uri.find("://") + 3);
  std::size_t path_start = rest.find_first_of("/?#");
  if (path_start == std::string_view::npos || rest[path_start] != '/') return {};
  std::string_view path = rest.substr(path_start);
  return path.substr(0, path.find_first_of("?#"));
}

}  // namespace

AssetResult answer_asset_request(const assets::AssetStore& store, const Origin& app_origin, std::string_view uri) {
  if (!has_origin(uri, app_origin)) return AssetFailure{AssetRefusal::NotFound, "no such origin"};
  const assets::AssetEntry* entry = assets::resolve_request_path(store, request_path(uri));
  if (!entry) return AssetFailure{AssetRefusal::NotFound, "no such asset"};
  ErrorOr<std::vector<unsigned char>> plain = assets::decompress(*entry);
  if (!plain) return AssetFailure{AssetRefusal::Corrupt, plain.error().message};
  return AssetAnswer{entry, std::move(plain).value(), assets::response_headers(*entry)};
}

}  // namespace velkor
