#include "portable/picture_file_name.h"

#include "common/unicode_characters.h"

namespace velkor {
namespace {

constexpr char replacement = '-';
constexpr std::string_view refused_characters = "/\\:*?\"<>|";
constexpr std::string_view extension = ".png";

// C1 controls and the format characters, which would make the name look other than it is.
bool dropped(char32_t point) { return unicode::c1_control(point) || unicode::format_character(point); }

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
    std::size_t length = unicode::utf8_length(name.substr(i));
    if (length > 1 && dropped(unicode::code_point(name.substr(i), length))) {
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
