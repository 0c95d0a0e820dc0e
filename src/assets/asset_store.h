#pragma once
// The front end compiled into the executable: every file of the built document, Brotli-compressed.

#include <cstddef>
#include <span>
#include <string_view>

namespace velkor::assets {

struct AssetEntry {
  std::string_view path;                  // absolute within the origin, e.g. "/index.html"
  std::span<const unsigned char> stored;  // Brotli stream
  std::size_t plain_size;
  std::string_view content_type;
  std::string_view hash_source;  // "'sha256-…'" for scripts, empty otherwise
};

class AssetStore {
 public:
  explicit AssetStore(std::span<const AssetEntry> entries) : entries_(entries) {}

  // `relative_path` has no leading "/" ("index.html", "assets/app.js").
  const AssetEntry* find(std::string_view relative_path) const;

  std::span<const AssetEntry> entries() const { return entries_; }

 private:
  std::span<const AssetEntry> entries_;
};

}  // namespace velkor::assets
