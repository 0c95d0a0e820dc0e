// Bench: what the asset store holds (stored against plain bytes, per asset and in all) and what serving the
// document's assets costs, decompressing each on every request as the host does.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/asset_decompression.h"
#include "assets/embedded_assets.h"

int main() {
  using velkor::assets::AssetEntry;
  std::size_t stored = 0;
  std::size_t plain = 0;
  for (const AssetEntry& entry : velkor::assets::embedded_assets()) {
    std::printf("  %-40.*s %9zu stored %9zu plain  %s\n", static_cast<int>(entry.path.size()), entry.path.data(),
                entry.stored.size(), entry.plain_size, std::string(entry.content_type).c_str());
    stored += entry.stored.size();
    plain += entry.plain_size;
  }
  std::printf("asset store: %zu stored bytes for %zu plain bytes (%.1f %%)\n", stored, plain,
              plain ? 100.0 * static_cast<double>(stored) / static_cast<double>(plain) : 0.0);

  // Median over runs of serving every asset once.
  std::vector<double> runs;
  for (int run = 0; run < 51; ++run) {
    auto start = std::chrono::steady_clock::now();
    for (const AssetEntry& entry : velkor::assets::embedded_assets()) {
      if (!velkor::assets::decompress(entry)) return 1;
    }
    runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(runs.begin(), runs.begin() + static_cast<long>(runs.size() / 2), runs.end());
  std::printf("decompressing every asset once: %.2f ms (median of %zu)\n", runs[runs.size() / 2], runs.size());
  return 0;
}
