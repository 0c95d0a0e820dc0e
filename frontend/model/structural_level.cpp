/*
 * Normalises level names by trimming them and then mapping them to upper case one UTF-8 character
 * at a time. The bytes are decoded to a code point, mapped by ranges and encoded again, while
 * malformed bytes are copied through. One entry point accepts only non-blank texts, the other
 * converts any present value and may return an empty text.
 */
#include "model/structural_level.h"

namespace velkor::model {

namespace {

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xc0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xe0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
}

// Decodes one UTF-8 character at `i`; a malformed byte stands for itself.
char32_t decode_utf8(std::string_view text, std::size_t& i) {
  auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  unsigned char lead = byte(i);
  // The lead byte gives the length. A continuation byte found here gets length 1 and, like a
  // sequence cut off by the end of the text, is returned alone.
  int length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
  if (length == 1 || i + static_cast<std::size_t>(length) > text.size()) {
    ++i;
    return lead;
  }
  // The mask keeps the lead byte's payload bits: 0x1f for two bytes, 0x0f for three, 0x07 for
  // four. For c3 a9 that is 3, then 3 << 6 | 0x29 = 0xe9.
  char32_t c = lead & (0x3f >> (length - 1));
  for (int k = 1; k < length; ++k) {
    if ((byte(i + static_cast<std::size_t>(k)) & 0xc0) != 0x80) {
      // Only the lead is consumed, so the bytes after it are decoded afresh.
      ++i;
      return lead;
    }
    c = (c << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3f);
  }
  i += static_cast<std::size_t>(length);
  return c;
}

bool in(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Upper-case mapping of the Latin, Greek and Cyrillic letters that levels are
// written in; other characters keep their form.
void append_upper(std::string& out, char32_t c) {
  // The one letter here that becomes two, which is why this function appends instead of returning
  // a character.
  if (c == U'\u00df') {
    out += "SS";
    return;
  }
  char32_t u = c;
  if (in(c, U'a', U'z') || (in(c, U'\u00e0', U'\u00fe') && c != U'\u00f7') || in(c, U'\u03b1', U'\u03cb') ||
      in(c, U'\u0430', U'\u044f') || in(c, U'\uff41', U'\uff5a')) {
    // Final sigma maps to the ordinary capital, since subtracting 0x20 would give the unassigned
    // U+03A2.
    u = c == U'\u03c2' ? U'\u03a3' : c - 0x20;
  } else if (in(c, U'\u0450', U'\u045f')) {
    u = c - 0x50;
  } else if ((in(c, U'\u0100', U'\u012f') || in(c, U'\u0132', U'\u0137') || in(c, U'\u014a', U'\u0177') ||
              in(c, U'\u0460', U'\u0481') || in(c, U'\u048a', U'\u04bf')) &&
             c % 2 == 1) {
    // In these ranges the capital is even and its small letter follows it: U+0101 becomes U+0100.
    u = c - 1;
  } else if ((in(c, U'\u0139', U'\u0148') || in(c, U'\u0179', U'\u017e') || in(c, U'\u04c1', U'\u04ce')) &&
             c % 2 == 0) {
    // Here the parity is reversed: U+013A becomes U+0139.
    u = c - 1;
  } else if (c == U'\u00ff') {
    u = U'\u0178';
  } else if (c == U'\u00b5') {
    u = U'\u039c';
  } else if (c == U'\u0131') {
    u = U'I';
  } else if (c == U'\u017f') {
    u = U'S';
  } else if (c == U'\u03ac') {
    u = U'\u0386';
  } else if (in(c, U'\u03ad', U'\u03af')) {
    u = c - 0x25;
  } else if (c == U'\u03cc') {
    u = U'\u038c';
  } else if (in(c, U'\u03cd', U'\u03ce')) {
    u = c - 0x3f;
  }
  append_utf8(out, u);
}

std::string upper(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t start = i;
    char32_t c = decode_utf8(text, i);
    // A well-formed character from 0x80 up takes at least two bytes, so a single byte with such a
    // value was malformed. Without this test a lone 0xe9 would be mapped as if it were U+00E9.
    if (i - start == 1 && c >= 0x80) {
      out += text[start];  // a malformed byte passes unchanged
    } else {
      append_upper(out, c);
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> declared_level(const js::Json* value) {
  auto text = js::text_of(value);
  if (!text) return std::nullopt;
  std::string trimmed = js::trim(*text);
  if (trimmed.empty()) return std::nullopt;
  return upper(trimmed);
}

std::string level_text(const js::Json* value) {
  if (!js::present(value)) return {};
  return upper(js::trim(js::to_text(*value)));
}

}  // namespace velkor::model
