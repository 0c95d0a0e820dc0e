/*
 * Keeps one table of extensions and content types and uses it twice: for looking up a single file,
 * and for filling a server's own mapping. An entry added to the table therefore reaches both.
 */
#include "content_types.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace velkor::viewer_api {
namespace {

// Extensions are lower case and without the dot, as the lookup compares them. The count must equal
// the number of entries: a larger one would leave empty pairs at the end, which a file without an
// extension would match.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> types{{
    {"html", "text/html; charset=utf-8"},
    {"htm", "text/html; charset=utf-8"},
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"css", "text/css"},
    {"wasm", "application/wasm"},
    {"json", "application/json"},
    {"map", "application/json"},
    {"svg", "image/svg+xml"},
    {"png", "image/png"},
    {"webp", "image/webp"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"ico", "image/x-icon"},
    {"txt", "text/plain; charset=utf-8"},
    {"woff2", "font/woff2"},
    {"woff", "font/woff"},
    {"wav", "audio/wav"},
}};

}  // namespace

std::string content_type_for(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  // extension() includes the dot, so "A.JPG" goes from ".JPG" to "JPG" and then "jpg". Without an
  // extension there is nothing to erase.
  if (!extension.empty()) extension.erase(0, 1);
  // Goes through unsigned char because std::tolower is undefined for negative values.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto* found =
      std::find_if(types.begin(), types.end(), [&](const auto& entry) { return entry.first == extension; });
  return found == types.end() ? "application/octet-stream" : std::string(found->second);
}

void register_content_types(httplib::Server& server) {
  for (const auto& [extension, type] : types) {
    server.set_file_extension_and_mimetype_mapping(std::string(extension), std::string(type));
  }
}

}  // namespace velkor::viewer_api
