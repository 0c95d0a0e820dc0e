/*
 * Percent-encodes and decodes text byte by byte, so a character of several UTF-8 bytes becomes
 * several escapes. One loop serves the URI and the form encoding, which differ in the punctuation
 * they keep and in how they write a space.
 */
#include "api/uri_component.h"

namespace velkor::api {

namespace {

constexpr char hex_digits[] = "0123456789ABCDEF";

bool unreserved(unsigned char c, std::string_view extra) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         extra.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string encode(std::string_view text, std::string_view extra, bool space_as_plus) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (unreserved(c, extra)) {
      out += ch;
    } else if (space_as_plus && c == ' ') {
      out += '+';
    } else {
      out += '%';
      // The byte 0x2F ("/") gives "%2F": the upper four bits pick the first digit, the lower four
      // the second.
      out += hex_digits[c >> 4];
      out += hex_digits[c & 0x0f];
    }
  }
  return out;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string encode_uri_component(std::string_view text) { return encode(text, "-_.!~*'()", false); }

std::string encode_path_segment(std::string_view text) {
  // The encoder leaves dots alone, so these two are written out: one decoding turns "%252E" into
  // "%2E", still not a dot.
  if (text == "." || text == "..") return text.size() == 1 ? "%252E" : "%252E%252E";
  return encode_uri_component(text);
}

std::string encode_form_component(std::string_view text) { return encode(text, "*-._", true); }

std::string decode_form_component(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "%41" becomes "A", while an incomplete "%4" or a "%zz" stays as written.
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() + 0 && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
      out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace velkor::api
