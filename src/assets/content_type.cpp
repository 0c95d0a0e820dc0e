/*
 * Maps a file name to a content type through a fixed table of lower-case extensions, and tells
 * text types from the rest. Whatever the table lacks is served as plain bytes.
 */
#include "assets/content_type.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace velkor::assets {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 17> content_types{{
    {"html", "text/html"},
    {"htm", "text/html"},
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"css", "text/css"},
    {"json", "application/json"},
    {"map", "application/json"},
    {"wasm", "application/wasm"},
    {"svg", "image/svg+xml"},
    {"webp", "image/webp"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"ico", "image/x-icon"},
    {"woff2", "font/woff2"},
    {"txt", "text/plain"},
}};

}  // namespace

std::string_view content_type_for(std::string_view file_name) {
  std::size_t slash = file_name.find_last_of('/');
  // Only the last path segment counts, so a dot in a folder name, as in `v1.2/readme`, is not
  // taken for an extension.
  std::string_view base = slash == std::string_view::npos ? file_name : file_name.substr(slash + 1);
  std::size_t dot = base.find_last_of('.');
  // A leading dot marks a hidden file, not an extension: `.html` gives plain bytes, while
  // `app.min.JS` gives `js` and so "text/javascript".
  if (dot == std::string_view::npos || dot == 0) return "application/octet-stream";
  std::string extension(base.substr(dot + 1));
  std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& [known, type] : content_types) {
    if (known == extension) return type;
  }
  return "application/octet-stream";
}

bool is_text_content(std::string_view content_type) {
  return content_type.starts_with("text/") || content_type == "application/json" || content_type == "image/svg+xml";
}

}  // namespace velkor::assets
