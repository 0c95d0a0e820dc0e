#pragma once
// Writes what a root drew into the in-memory document as HTML, for a page
// that shows it before its module runs: no whitespace is added, so a browser
// parses it back into the same nodes (adjacent or empty text nodes aside,
// which a browser merges or drops). Refuses what such markup cannot carry.

#include <string>

#include "common/error_or.h"
#include "platform/memory_dom.h"

namespace velkor::platform {

struct MarkupRefusal {
  std::string description;
};

using PageMarkup = ErrorOr<std::string, MarkupRefusal>;

// The markup of the nodes below `parent`. Refused: inline styles (the page's
// content security policy allows style sheets only), live state in properties
// (a value typed, a box checked), script and style elements, and children of
// void elements.
PageMarkup page_markup(const MemoryDom& dom, NodeId parent);

}  // namespace velkor::platform
