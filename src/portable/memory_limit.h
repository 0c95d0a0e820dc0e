#pragma once
// How much memory the window's web content may take before its process is stopped: enough for any collection
// the viewer shows, far below what would make the machine run short.

#include <cstdint>

namespace velkor {

// In MiB: 2 GiB, or a quarter of the machine's memory where that is less, but never under 512 MiB, which
// ordinary content needs on any machine. `physical_bytes` 0 (unknown) gives 2 GiB.
std::uint64_t content_memory_limit_mib(std::uint64_t physical_bytes);

}  // namespace velkor
