/*
 * Tries one fixed pattern at each "<" of the markup, with helpers that advance a shared position
 * past what they match. This is a text match, not an HTML parse: `name` must come directly after
 * the tag name and `content` after it, with no space around "=". The first marker with a non-empty
 * value settles the answer, even when it names neither face.
 */
#include "viewer/side_marker.h"

#include <string>

#include "core/js_value.h"

namespace velkor::viewer {

namespace {

bool is_quote(char c) { return c == '"' || c == '\''; }

char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Matches `word` (lower-case) at `at` without regard to case and moves past it.
bool literal(std::string_view text, std::size_t& at, std::string_view word) {
  // `at` never passes the end of the text, so this subtraction cannot wrap.
  if (text.size() - at < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k) {
    if (lower_ascii(text[at + k]) != word[k]) return false;
  }
  at += word.size();
  return true;
}

std::size_t utf8_length(unsigned char lead) { return lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1; }

// One or more white-space characters, by the same rule as trimming.
bool spaces(std::string_view text, std::size_t& at) {
  std::size_t start = at;
  while (at < text.size()) {
    // Takes a whole UTF-8 character, so that trim() is not handed half of one; the minimum covers
    // a character cut off at the end.
    std::size_t length = std::min(utf8_length(static_cast<unsigned char>(text[at])), text.size() - at);
    if (!js::trim(text.substr(at, length)).empty()) break;
    at += length;
  }
  return at > start;
}

bool quote(std::string_view text, std::size_t& at) {
  if (at >= text.size() || !is_quote(text[at])) return false;
  ++at;
  return true;
}

enum class Match { Found, NotHere, NeverAfter };

// `at` is a copy, so a failed attempt leaves the caller's scan position alone.
Match match_at(std::string_view text, std::size_t at, std::string_view& value) {
  if (!literal(text, at, "<meta") || !spaces(text, at) || !literal(text, at, "name=") || !quote(text, at) ||
      !literal(text, at, "velkor:side") || !quote(text, at) || !spaces(text, at) || !literal(text, at, "content=") ||
      !quote(text, at)) {
    return Match::NotHere;
  }
  std::size_t end = text.find_first_of("\"'", at);
  // Without a closing quotation mark here, no later marker can have one either.
  if (end == std::string_view::npos) return Match::NeverAfter;
  // An empty value lets the search go on, while one of only spaces counts as found and ends it
  // with no face.
  if (end == at) return Match::NotHere;
  value = text.substr(at, end - at);
  return Match::Found;
}

}  // namespace

std::optional<Face> find_side_marker(std::string_view markup) {
  for (std::size_t at = markup.find('<'); at != std::string_view::npos; at = markup.find('<', at + 1)) {
    std::string_view value;
    Match match = match_at(markup, at, value);
    if (match == Match::NeverAfter) return std::nullopt;
    if (match == Match::NotHere) continue;
    std::string face = js::lower(js::trim(value));
    if (face == "front") return Face::Front;
    if (face == "back") return Face::Back;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace velkor::viewer
