/*
 * Builds a complete page as one string: the id picks the hue and gives the small caption, the
 * label becomes the title and the large text. The markup is joined by plain concatenation, so both
 * texts go through escape_html first.
 */
#include "frame_document.h"

#include <cstdint>

#include "html_text.h"

namespace velkor::viewer_api {
namespace {

// FNV-1a: a stable hue per id, the same on every run.
int hue_of(std::string_view id) {
  std::uint32_t hash = 2166136261u;
  for (const char c : id) {
    // The cast keeps bytes above 127 from being sign-extended into the upper bits, which would tie
    // the hue to the platform's char type.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash % 360);
}

// "6fb976…i0": enough of the id to tell frames apart in a screenshot.
std::string short_id(std::string_view id) {
  const auto mark = id.rfind('i');
  // A mark of at least 6 keeps head and tail from overlapping. A 66-character id ending in "i0"
  // becomes its first six characters, an ellipsis and "i0".
  if (id.size() <= 16 || mark == std::string_view::npos || mark < 6) return std::string(id);
  return std::string(id.substr(0, 6)) + "\xE2\x80\xA6" + std::string(id.substr(mark));
}

}  // namespace

std::string frame_document(std::string_view id, std::string_view label) {
  const std::string hue = std::to_string(hue_of(id));
  const std::string title = escape_html(label);
  std::string html = "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>" + title + "</title>\n";
  html += "<style>html,body{margin:0;height:100%;background:#0b0f14}svg{display:block;width:100%;height:100%}</style>";
  html += "</head>\n<body><svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">";
  html += "<rect x=\"4\" y=\"4\" width=\"92\" height=\"92\" rx=\"3\" stroke-width=\"1.5\"";
  html += " fill=\"hsl(" + hue + ",70%,42%)\" stroke=\"hsl(" + hue + ",80%,70%)\"/>";
  html += "<text x=\"50\" y=\"54\" text-anchor=\"middle\" font-family=\"sans-serif\" font-size=\"13\"";
  html += " font-weight=\"700\" fill=\"#fff\">" + title + "</text>";
  html += "<text x=\"50\" y=\"70\" text-anchor=\"middle\" font-family=\"monospace\" font-size=\"5\"";
  html += " fill=\"rgba(255,255,255,0.8)\">" + escape_html(short_id(id)) + "</text>";
  html += "</svg></body></html>\n";
  return html;
}

}  // namespace velkor::viewer_api
