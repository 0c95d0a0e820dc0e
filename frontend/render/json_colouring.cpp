/*
 * Splits a line of JSON into coloured and plain runs in one pass from left to right. At each
 * position the string, number and literal scanners are tried in turn; the first to report a length
 * takes that token, and otherwise the position moves on by one. The runs joined together give back
 * the whole line.
 */
#include "render/json_colouring.h"

namespace velkor::render {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_word(char c) { return is_digit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Each scanner gives the token's length at `at`, or 0 when none starts there.
std::size_t string_token(std::string_view line, std::size_t at) {
  if (line[at] != '"') return 0;
  for (std::size_t i = at + 1; i < line.size(); ++i) {
    // The character after a backslash is skipped, so an escaped quote does not end the string.
    if (line[i] == '\\') {
      ++i;
    } else if (line[i] == '"') {
      return i + 1 - at;
    }
  }
  // An unclosed string is no token: its quote stays plain and scanning resumes just after it.
  return 0;
}

std::size_t digits(std::string_view line, std::size_t at) {
  std::size_t i = at;
  while (i < line.size() && is_digit(line[i])) ++i;
  return i - at;
}

// Fraction and exponent count only when digits follow: "-12.5e+3" gives 8, but "2e+" and "1.x"
// give 1, and a lone minus gives 0.
std::size_t number_token(std::string_view line, std::size_t at) {
  std::size_t i = at + (line[at] == '-' ? 1 : 0);
  const std::size_t whole = digits(line, i);
  if (whole == 0) return 0;
  i += whole;
  if (i + 1 < line.size() && line[i] == '.' && digits(line, i + 1) > 0) i += 1 + digits(line, i + 1);
  if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < line.size() && (line[j] == '+' || line[j] == '-')) ++j;
    if (const std::size_t exponent = digits(line, j); exponent > 0) i = j + exponent;
  }
  return i - at;
}

// The word must stand alone, so "nullable" yields nothing.
std::size_t literal_token(std::string_view line, std::size_t at) {
  if (at > 0 && is_word(line[at - 1])) return 0;
  for (std::string_view word : {"true", "false", "null"}) {
    const std::size_t end = at + word.size();
    if (line.substr(at, word.size()) == word && (end == line.size() || !is_word(line[end]))) return word.size();
  }
  return 0;
}

bool colon_follows(std::string_view line, std::size_t at) {
  while (at < line.size() && (line[at] == ' ' || (line[at] >= '\t' && line[at] <= '\r'))) ++at;
  return at < line.size() && line[at] == ':';
}

}  // namespace

// For `"a": 12,` the runs are `"a"` as a key, `: ` plain, `12` as a number and `,` plain;
// plain_from marks where text not yet emitted begins.
std::vector<ColouredRun> colour_json_line(std::string_view line) {
  std::vector<ColouredRun> runs;
  std::size_t plain_from = 0;
  auto token = [&](std::size_t at, std::size_t length, std::string_view colour) {
    if (at > plain_from) runs.push_back({std::string(line.substr(plain_from, at - plain_from)), std::nullopt});
    runs.push_back({std::string(line.substr(at, length)), colour});
    plain_from = at + length;
  };
  for (std::size_t at = 0; at < line.size();) {
    if (std::size_t length = string_token(line, at)) {
      token(at, length, colon_follows(line, at + length) ? key_colour : string_colour);
      at += length;
    } else if ((length = number_token(line, at))) {
      token(at, length, number_colour);
      at += length;
    } else if ((length = literal_token(line, at))) {
      token(at, length, literal_colour);
      at += length;
    } else {
      ++at;
    }
  }
  if (plain_from < line.size()) runs.push_back({std::string(line.substr(plain_from)), std::nullopt});
  return runs;
}

}  // namespace velkor::render
