#include "portable/memory_limit.h"

#include <algorithm>

namespace velkor {

namespace {
constexpr std::uint64_t mib = 1024 * 1024;
constexpr std::uint64_t most_mib = 2048;
constexpr std::uint64_t least_mib = 512;
}  // namespace

std::uint64_t content_memory_limit_mib(std::uint64_t physical_bytes) {
  if (physical_bytes == 0) return most_mib;
  return std::clamp(physical_bytes / mib / 4, least_mib, most_mib);
}

}  // namespace velkor
