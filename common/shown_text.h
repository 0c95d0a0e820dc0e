#pragma once
// Text from outside (an input, an address another program handed over) shown inside a sentence of ours: only
// characters that are seen, at most a few lines of it, and isolated, so that it can neither reorder nor hide
// the words around it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/unicode_characters.h"

namespace velkor {

// Longer texts keep their start and their end around an ellipsis: the end of a host name, say, decides where
// it leads.
inline constexpr std::size_t max_shown_characters = 100;

// `text` without control and format characters or line and paragraph separators, bytes that are not UTF-8
// shown as U+FFFD, and cut in the middle to `max_shown_characters` characters.
inline std::string shown_text(std::string_view text) {
  constexpr std::string_view replacement = "\uFFFD";
  constexpr std::string_view ellipsis = "\u2026";
  std::vector<std::string_view> kept;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = unicode::utf8_length(text.substr(i));
    if (length == 0) {
      kept.push_back(replacement);
      ++i;
      continue;
    }
    char32_t point = unicode::code_point(text.substr(i), length);
    bool unseen = point < 0x20 || point == 0x7F || unicode::c1_control(point) || unicode::format_character(point) ||
                  point == 0x2028 || point == 0x2029;
    if (!unseen) kept.push_back(text.substr(i, length));
    i += length;
  }
  std::size_t tail = kept.size() > max_shown_characters ? (max_shown_characters - 1) / 2 : 0;
  std::size_t head = kept.size() > max_shown_characters ? max_shown_characters - 1 - tail : kept.size();
  std::string shown;
  for (std::size_t i = 0; i < head; ++i) shown += kept[i];
  if (tail == 0) return shown;
  shown += ellipsis;
  for (std::size_t i = kept.size() - tail; i < kept.size(); ++i) shown += kept[i];
  return shown;
}

// The same between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE, for a sentence made as plain text.
inline std::string isolated_text(std::string_view text) { return "\u2068" + shown_text(text) + "\u2069"; }

}  // namespace velkor
