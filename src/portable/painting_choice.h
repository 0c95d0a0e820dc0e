#pragma once
// How WebKit paints web content. Where no GPU render node can be opened, its GPU painting runs on Mesa's
// software rasterizer: slower than its own CPU painting, and the textures it caches stay in the web process,
// which then grows with every inscription shown.

#include <span>
#include <string>

namespace velkor {

// The environment variable WebKit reads in its web processes, and the value that asks for CPU painting.
inline constexpr const char* cpu_painting_variable = "WEBKIT_SKIA_ENABLE_CPU_RENDERING";
inline constexpr const char* cpu_painting_value = "1";

struct PaintingFacts {
  // The variable is already set (by the user or the desktop): their choice stands.
  bool chosen_in_environment = false;
  // Entries of /dev/dri this process may open for reading and writing.
  std::span<const std::string> usable_devices;
};

// Whether to ask WebKit for CPU painting: nothing chosen, and no usable render node ("renderD…").
bool paint_on_cpu(const PaintingFacts& facts);

}  // namespace velkor
