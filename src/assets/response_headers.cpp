/*
 * Builds the headers for an asset, extending the document policy with the framing rule that only a
 * header can carry.
 */
#include "assets/response_headers.h"

namespace velkor::assets {

std::string header_policy() { return std::string(document_policy) + "; frame-ancestors 'none'"; }

std::vector<std::pair<std::string_view, std::string>> response_headers(const AssetEntry& entry) {
  return {
      {"Content-Type", std::string(entry.content_type)},
      {"Content-Security-Policy", header_policy()},
      {"X-Content-Type-Options", "nosniff"},
  };
}

}  // namespace velkor::assets
