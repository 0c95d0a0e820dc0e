#pragma once
// How much memory the window's web content may take before its process is stopped: enough for any collection
// the viewer shows, far below what would make the machine run short.

#include <cstdint>
#include <optional>
#include <string_view>

namespace velkor {

// Lowers the limit for one run (tests use it to reach the limit sooner); it never raises it.
inline constexpr const char* content_memory_limit_variable = "VELKOR_CONTENT_MEMORY_LIMIT_MIB";

// In MiB: 2 GiB, or a quarter of the machine's memory where that is less, but never under 512 MiB, which
// ordinary content needs on any machine. `physical_bytes` 0 (unknown) counts as plenty. `lowered`, the variable's
// value, wins when it is a whole number from 128 up to that limit.
std::uint64_t content_memory_limit_mib(std::uint64_t physical_bytes, std::optional<std::string_view> lowered);

}  // namespace velkor
