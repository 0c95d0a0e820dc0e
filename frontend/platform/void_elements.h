#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace velkor::platform {

// Elements that never have content or a closing tag: the markup reader closes them at once, the markup writer
// leaves their closing tag out.
inline bool is_void_element(std::string_view tag) {
  constexpr std::array<std::string_view, 13> names{"area",  "base", "br",   "col",    "embed", "hr", "img",
                                                   "input", "link", "meta", "source", "track", "wbr"};
  return std::find(names.begin(), names.end(), tag) != names.end();
}

}  // namespace velkor::platform
