// Which asset answers a request path of the app's origin, percent escapes decoded.
#include <array>

#include "assets/percent_decoding.h"
#include "assets/serving_rule.h"
#include "fuzz_input.h"

namespace assets = velkor::assets;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::array<assets::AssetEntry, 4> entries{{
      {"/index.html", {}, 0, "text/html", ""},
      {"/assets/index-1.js", {}, 0, "text/javascript", "'sha256-x'"},
      {"/brand/minihero.webp", {}, 0, "image/webp", ""},
      {"/docs/index.html", {}, 0, "text/html", ""},
  }};
  static const assets::AssetStore store(entries);
  const std::string_view path = velkor::fuzz::text_of(data, size);
  assets::percent_decode(path);
  if (!assets::resolve_request_path(store, path)) __builtin_trap();  // index.html always answers
  return 0;
}
