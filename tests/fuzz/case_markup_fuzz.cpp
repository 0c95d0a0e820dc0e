// A case base document's layers, footer and serial, with layer addresses resolved against the document's
// own address. Input: address, zero byte, markup.
#include "fuzz_input.h"
#include "render/case_markup.h"
#include "render/url_resolution.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = velkor::fuzz::parts_of(velkor::fuzz::text_of(data, size), 2);
  velkor::render::read_case_surface(parts[1], parts[0]);
  velkor::render::resolve_url(parts[0], parts[1]);
  return 0;
}
