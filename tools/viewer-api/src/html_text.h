#pragma once
// Text written into generated HTML documents.

#include <string>
#include <string_view>

namespace velkor::viewer_api {

// `text` with &, <, > and " written as entities, safe in element content and quoted attributes.
std::string escape_html(std::string_view text);

}  // namespace velkor::viewer_api
