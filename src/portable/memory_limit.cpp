/*
 * Derives the memory limit from the machine's size, then lets a valid text value lower it.
 */
#include "portable/memory_limit.h"

#include <algorithm>
#include <charconv>

namespace velkor {

namespace {
constexpr std::uint64_t mib = 1024 * 1024;
constexpr std::uint64_t most_mib = 2048;
constexpr std::uint64_t least_mib = 512;
constexpr std::uint64_t least_lowered_mib = 128;
}  // namespace

std::uint64_t content_memory_limit_mib(std::uint64_t physical_bytes, std::optional<std::string_view> lowered) {
  // 6 GiB gives 1536; 16 GiB would give 4096 and is cut to 2048; 1 GiB would give 256 and is
  // raised to 512.
  std::uint64_t limit = physical_bytes == 0 ? most_mib : std::clamp(physical_bytes / mib / 4, least_mib, most_mib);
  if (!lowered) return limit;
  std::uint64_t asked = 0;
  const char* end = lowered->data() + lowered->size();
  auto [stop, error] = std::from_chars(lowered->data(), end, asked);
  // The whole text must be digits: "300MB" stops early and empty text is an error, so both leave
  // the limit unchanged.
  if (error != std::errc() || stop != end || asked < least_lowered_mib) return limit;
  return std::min(asked, limit);
}

}  // namespace velkor
