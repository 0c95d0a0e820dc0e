#pragma once
// Reading UTF-8 one character at a time, and the characters that are never seen yet change what is shown around
// them. The hosts and the document read text from outside with these.

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace velkor::unicode {

// Bytes of the valid UTF-8 character at the start of `text`, or 0 (also for an empty text).
inline std::size_t utf8_length(std::string_view text) {
  if (text.empty()) return 0;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  // Overlong forms, surrogates and code points past U+10FFFF.
  unsigned char second = byte(1);
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
      (lead == 0xF4 && second > 0x8F)) {
    return 0;
  }
  return length;
}

// The code point of a valid UTF-8 character of `length` bytes.
inline char32_t code_point(std::string_view character, std::size_t length) {
  constexpr std::array<unsigned char, 5> lead_bits{0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t point = static_cast<unsigned char>(character[0]) & lead_bits[length];
  for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
  return point;
}

// Unicode's format characters (category Cf): invisible, and some reorder what follows (U+202E shows
// "gnp.exe" as "exe.png").
inline constexpr std::array<std::pair<char32_t, char32_t>, 21> format_characters{{
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
}};

inline bool format_character(char32_t point) {
  for (const auto& [first, last] : format_characters) {
    if (point >= first && point <= last) return true;
  }
  return false;
}

inline bool c1_control(char32_t point) { return point >= 0x80 && point <= 0x9F; }

}  // namespace velkor::unicode
