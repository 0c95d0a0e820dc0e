#pragma once
// What a case base document prints: its image layers, footer and serial.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkor::render {

struct Surface {
  std::vector<std::string> layers;  // bottom layer first, never empty
  std::optional<std::string> footer;
  std::optional<std::string> serial;
};

// Every `img.layer` source in document order (missing and empty ones dropped),
// the trimmed text of the first `.case-footer` and of `#case-serial`. Layer
// sources are resolved as the document itself would resolve them: against its
// <base href> when that names a web address, else against `document_address`,
// the address it was fetched from. None when no layer is left.
std::optional<Surface> read_case_surface(std::string_view markup, std::string_view document_address);

}  // namespace velkor::render
