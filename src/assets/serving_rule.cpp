/*
 * Turns a request path into a store path and returns the first candidate found. `/docs/` becomes
 * `docs`, then tries `docs`, `docs.html`, `docs/index.html` and `index.html`.
 */
#include "assets/serving_rule.h"

#include <string>

#include "assets/percent_decoding.h"

namespace velkor::assets {

const AssetEntry* resolve_request_path(const AssetStore& store, std::string_view request_path) {
  if (request_path.ends_with('/')) request_path.remove_suffix(1);
  std::string path = percent_decode(request_path);
  if (path.empty()) {
    path = "index.html";
  } else if (path.starts_with('/')) {
    path.erase(0, 1);
  }

  for (const std::string& candidate : {path, path + ".html", path + "/index.html", std::string("index.html")}) {
    if (const AssetEntry* entry = store.find(candidate)) return entry;
  }
  return nullptr;
}

}  // namespace velkor::assets
