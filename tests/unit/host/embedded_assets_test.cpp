// The asset table generated from the built front end holds every file of it, byte for byte.
#include "assets/embedded_assets.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/asset_decompression.h"
#include "assets/content_type.h"
#include "assets/serving_rule.h"

namespace velkor::assets {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are on disk, which the byte-for-byte comparison needs. A
// file that cannot be opened reads as empty.
std::vector<unsigned char> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A SHA-256 digest of 32 bytes encodes to 44 characters, and EVP_EncodeBlock adds a terminating
// NUL, so 64 bytes hold the text and it can be returned as a C string.
std::string sha256_base64(const std::vector<unsigned char>& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
  unsigned char text[64] = {};
  EVP_EncodeBlock(text, digest, static_cast<int>(size));
  return reinterpret_cast<const char*>(text);
}

TEST(EmbeddedAssets, HoldEveryFileOfTheBuiltFrontEnd) {
  const fs::path dist = VELKOR_DIST_DIR;
  AssetStore store(embedded_assets());
  std::size_t files = 0;
  for (const auto& item : fs::recursive_directory_iterator(dist)) {
    if (!item.is_regular_file()) continue;
    ++files;
    // Forward slashes on every platform, as in the table's paths: a file assets/a.js under dist is
    // expected at "/assets/a.js".
    std::string relative = fs::relative(item.path(), dist).generic_string();
    const AssetEntry* entry = store.find(relative);
    // Stops the test here, since the entry is dereferenced below.
    ASSERT_NE(entry, nullptr) << relative;
    EXPECT_EQ(entry->path, "/" + relative);
    EXPECT_EQ(entry->content_type, content_type_for(relative));

    std::vector<unsigned char> plain = read_file(item.path());
    auto decompressed = decompress(*entry);
    ASSERT_TRUE(decompressed) << decompressed.error().message;
    EXPECT_EQ(decompressed.value(), plain) << relative;
    // Scripts carry a quoted hash in the form a Content-Security-Policy takes, computed over the
    // decompressed bytes.
    if (entry->content_type == "text/javascript") {
      EXPECT_EQ(entry->hash_source, "'sha256-" + sha256_base64(plain) + "'") << relative;
    } else {
      EXPECT_TRUE(entry->hash_source.empty()) << relative;
    }
  }
  // The loop goes from files to entries; equal counts also rule out entries that have no file.
  EXPECT_EQ(store.entries().size(), files);
}

TEST(EmbeddedAssets, ServeTheDocumentForTheRoot) {
  AssetStore store(embedded_assets());
  const AssetEntry* root = resolve_request_path(store, "/");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->path, "/index.html");
  EXPECT_EQ(root->content_type, "text/html");
}

}  // namespace
}  // namespace velkor::assets
