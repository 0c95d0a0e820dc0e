/*
 * Builds asset entries for the tests from real Brotli streams. The fixture owns the texts and
 * streams, and its entries are made over them, so it must outlive what is taken from it.
 */
#include "asset_fixture.h"

#include <brotli/encode.h>

#include <stdexcept>

namespace velkor::testing {

std::vector<unsigned char> brotli(std::string_view plain) {
  std::vector<unsigned char> stored(BrotliEncoderMaxCompressedSize(plain.size()) + 16);
  // Goes in as the room available and comes back as the number of bytes written, which the resize
  // below cuts the buffer to.
  std::size_t size = stored.size();
  if (!BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, plain.size(),
                             reinterpret_cast<const uint8_t*>(plain.data()), &size, stored.data())) {
    throw std::runtime_error("Brotli compression failed");
  }
  stored.resize(size);
  return stored;
}

AssetFixture& AssetFixture::add(std::string_view path, std::string_view plain, std::string_view content_type) {
  const std::vector<unsigned char>& stored = streams_.emplace_back(brotli(plain));
  // A deque keeps references to its elements valid while it grows at the end, so the path is still
  // good after the content type is added.
  entries_.push_back({texts_.emplace_back(path), stored, plain.size(), texts_.emplace_back(content_type), ""});
  return *this;
}

// The plain size is not compared with the stream, which lets tests record a wrong one.
AssetFixture& AssetFixture::add_raw(std::string_view path, std::vector<unsigned char> stored, std::size_t plain_size) {
  const std::vector<unsigned char>& kept = streams_.emplace_back(std::move(stored));
  entries_.push_back({texts_.emplace_back(path), kept, plain_size, "application/octet-stream", ""});
  return *this;
}

}  // namespace velkor::testing
