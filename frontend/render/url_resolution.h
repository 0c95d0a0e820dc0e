#pragma once
// Resolving an address written inside a document against that document's own
// address, the way a browser does (RFC 3986 reference resolution).

#include <string>
#include <string_view>

namespace velkor::render {

// An address with a scheme of its own ("https:", "data:", "blob:", in any
// letter case) comes back as written; any other is resolved against `base`.
// A base without a scheme yields an address relative to wherever that base
// itself is resolved.
std::string resolve_url(std::string_view base, std::string_view reference);

}  // namespace velkor::render
