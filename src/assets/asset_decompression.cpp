#include "assets/asset_decompression.h"

#include <brotli/decode.h>

#include <string>

namespace velkor::assets {

ErrorOr<std::vector<unsigned char>> decompress(const AssetEntry& entry) {
  // One spare byte so that a stream longer than recorded is caught instead of truncated.
  std::vector<unsigned char> plain(entry.plain_size + 1);
  std::size_t decoded_size = plain.size();
  BrotliDecoderResult result =
      BrotliDecoderDecompress(entry.stored.size(), entry.stored.data(), &decoded_size, plain.data());
  if (result != BROTLI_DECODER_RESULT_SUCCESS) {
    return Error{"asset " + std::string(entry.path) + " is not a valid Brotli stream"};
  }
  if (decoded_size != entry.plain_size) {
    return Error{"asset " + std::string(entry.path) + " does not have its recorded size"};
  }
  plain.resize(decoded_size);
  return plain;
}

}  // namespace velkor::assets
