// Build tool: compresses every file of the built front end with Brotli into a C++ asset table.
// Usage: velkor-embed-assets <dist-dir> <output.cpp>

#include <brotli/encode.h>
#include <openssl/evp.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/content_type.h"
#include "tools/generated_source.h"

namespace {

namespace fs = std::filesystem;
using velkor::tools::string_literal;

std::vector<unsigned char> brotli_compress(const std::vector<unsigned char>& plain, bool text) {
  std::vector<unsigned char> stored(std::max<std::size_t>(BrotliEncoderMaxCompressedSize(plain.size()), 16));
  std::size_t stored_size = stored.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, text ? BROTLI_MODE_TEXT : BROTLI_MODE_GENERIC,
                             plain.size(), plain.data(), &stored_size, stored.data())) {
    throw std::runtime_error("Brotli compression failed");
  }
  stored.resize(stored_size);
  return stored;
}

// "'sha256-<base64 digest>'", a hash source for a script-src directive.
std::string sha256_hash_source(const std::vector<unsigned char>& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digest_size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &digest_size, EVP_sha256(), nullptr)) {
    throw std::runtime_error("SHA-256 failed");
  }
  std::string base64(4 * ((digest_size + 2) / 3) + 1, '\0');
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), digest, static_cast<int>(digest_size));
  base64.resize(static_cast<std::size_t>(written));
  return "'sha256-" + base64 + "'";
}

std::vector<fs::path> files_under(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& item : fs::recursive_directory_iterator(root)) {
    if (item.is_regular_file()) files.push_back(fs::relative(item.path(), root));
  }
  std::ranges::sort(files);
  return files;
}

std::string generate(const fs::path& dist) {
  if (!fs::is_regular_file(dist / "index.html")) {
    throw std::runtime_error(dist.string() + " holds no index.html: build the document first");
  }
  std::ostringstream arrays;
  std::ostringstream entries;
  std::size_t index = 0;
  for (const fs::path& relative : files_under(dist)) {
    std::string path = "/" + relative.generic_string();
    std::vector<unsigned char> plain = velkor::tools::read_file(dist / relative);
    std::string_view type = velkor::assets::content_type_for(path);
    std::string hash = type == "text/javascript" ? sha256_hash_source(plain) : "";
    std::vector<unsigned char> stored = brotli_compress(plain, velkor::assets::is_text_content(type));

    std::string name = "asset_" + std::to_string(index++);
    velkor::tools::write_byte_array(arrays, name, stored);
    entries << "    {" << string_literal(path) << ", {" << name << ", sizeof " << name << "}, " << plain.size() << ", "
            << string_literal(type) << ", " << string_literal(hash) << "},\n";
  }

  std::ostringstream out;
  out << "// Generated at build time from the built front end.\n"
      << "#include \"assets/embedded_assets.h\"\n\n"
      << "namespace velkor::assets {\nnamespace {\n\n"
      << arrays.str() << "\nconst AssetEntry entries[] = {\n"
      << entries.str() << "};\n\n}  // namespace\n\n"
      << "std::span<const AssetEntry> embedded_assets() { return entries; }\n\n"
      << "}  // namespace velkor::assets\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: velkor-embed-assets <dist-dir> <output.cpp>\n";
    return 2;
  }
  try {
    velkor::tools::replace_file(argv[2], generate(argv[1]));
  } catch (const std::exception& failure) {
    std::cerr << "velkor-embed-assets: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
