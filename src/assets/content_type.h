#pragma once

#include <string_view>

namespace velkor::assets {

// The content type an asset is served with, chosen by its file name's extension (case-insensitive).
// Scripts get the standard "text/javascript", which module scripts require; unknown kinds are plain bytes.
std::string_view content_type_for(std::string_view file_name);

// Whether the content is text, which Brotli compresses better in its text mode.
bool is_text_content(std::string_view content_type);

}  // namespace velkor::assets
