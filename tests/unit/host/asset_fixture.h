#pragma once
// Asset entries built at test time: real Brotli streams over given plain bytes.

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_store.h"

namespace velkor::testing {

std::vector<unsigned char> brotli(std::string_view plain);

class AssetFixture {
 public:
  // Adds an entry whose stored bytes are the Brotli stream of `plain`.
  AssetFixture& add(std::string_view path, std::string_view plain, std::string_view content_type = "text/html");
  // Adds an entry with the given stored bytes and recorded plain size, as they are.
  AssetFixture& add_raw(std::string_view path, std::vector<unsigned char> stored, std::size_t plain_size);

  std::span<const assets::AssetEntry> entries() const { return entries_; }
  assets::AssetStore store() const { return assets::AssetStore(entries_); }

 private:
  std::deque<std::string> texts_;
  std::deque<std::vector<unsigned char>> streams_;
  std::vector<assets::AssetEntry> entries_;
};

}  // namespace velkor::testing
