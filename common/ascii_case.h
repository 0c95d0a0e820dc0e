#pragma once
// Case rules of protocol names (schemes, hosts, header names): ASCII only, whatever the locale.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace velkor {

inline std::string ascii_lower(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
  return result;
}

inline bool same_ascii_name(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace velkor
