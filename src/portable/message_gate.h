#pragma once
// Which messages of a web view's documents the host carries out: only the app's own document's, while the view
// still shows it.

#include <string_view>

#include "common/web_origin.h"

namespace velkor {

// `sender` is the address of the document that sent the message, `shown` the one the web view shows now.
inline bool from_app_document(std::string_view sender, std::string_view shown, const Origin& app_origin) {
  return has_origin(sender, app_origin) && has_origin(shown, app_origin);
}

}  // namespace velkor
