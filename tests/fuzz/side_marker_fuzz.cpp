// The side-marker search over raw inscription content.
#include "fuzz_input.h"
#include "viewer/side_marker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velkor::viewer::find_side_marker(velkor::fuzz::text_of(data, size));
  return 0;
}
