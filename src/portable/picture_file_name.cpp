#include "portable/picture_file_name.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velkor {
namespace {

constexpr char replacement = '-';
constexpr std::string_view refused_characters = "/\\:*?\"<>|";
constexpr std::string_view extension = ".png";

// Bytes of the valid UTF-8 character at the start of `text`, or 0.
std::size_t character_length(std::string_view text) {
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

// Unicode's format characters (category Cf): invisible, and some reorder what follows (U+202E shows
// "gnp.exe" as "exe.png"), so the name would not look like what it is.
constexpr std::array<std::pair<char32_t, char32_t>, 21> format_characters{{
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
}};

// The code point of a valid UTF-8 character of `length` bytes.
char32_t code_point(std::string_view character, std::size_t length) {
  static constexpr std::array<unsigned char, 5> lead_bits{0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t point = static_cast<unsigned char>(character[0]) & lead_bits[length];
  for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
  return point;
}

// Format characters and the C1 controls (U+0080 to U+009F).
bool dropped(char32_t point) {
  if (point >= 0x80 && point <= 0x9F) return true;
  return std::ranges::any_of(format_characters,
                             [point](const auto& range) { return point >= range.first && point <= range.second; });
}

bool refused(unsigned char c) { return c < 0x20 || c == 0x7F || refused_characters.find(c) != std::string_view::npos; }

bool ends_with_extension(std::string_view name) {
  if (name.size() < extension.size()) return false;
  std::string_view tail = name.substr(name.size() - extension.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    char c = tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
    if (c != extension[i]) return false;
  }
  return true;
}

}  // namespace

std::string picture_file_name(std::string_view name) {
  std::string safe;
  for (std::size_t i = 0; i < name.size();) {
    std::size_t length = character_length(name.substr(i));
    if (length > 1 && dropped(code_point(name.substr(i), length))) {
      i += length;
      continue;
    }
    bool kept = length > 1 || (length == 1 && !refused(static_cast<unsigned char>(name[i])));
    if (safe.size() + (kept ? length : 1) > max_picture_name_bytes) break;
    if (kept) {
      safe.append(name.substr(i, length));
    } else {
      safe += replacement;
    }
    i += length == 0 ? 1 : length;
  }
  // Blanks and dots at either end: no hidden files, nothing that vanishes or reads as another extension.
  std::size_t first = safe.find_first_not_of(" .");
  safe = first == std::string::npos ? std::string() : safe.substr(first, safe.find_last_not_of(" .") - first + 1);
  if (safe.empty()) return "velkor-picture" + std::string(extension);
  return ends_with_extension(safe) ? safe : safe + std::string(extension);
}

}  // namespace velkor
