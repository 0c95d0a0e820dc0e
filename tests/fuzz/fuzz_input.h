#pragma once
// Turns one fuzz input into the arguments of a rule.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velkor::fuzz {

inline std::string_view text_of(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input cut at its first `count - 1` zero bytes into `count` texts; missing ones are empty.
inline std::vector<std::string_view> parts_of(std::string_view input, std::size_t count) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < count) {
    const std::size_t cut = input.find('\0');
    if (cut == std::string_view::npos) break;
    parts.push_back(input.substr(0, cut));
    input.remove_prefix(cut + 1);
  }
  parts.push_back(input);
  parts.resize(count);
  return parts;
}

}  // namespace velkor::fuzz
