/*
 * Looks up a header by walking the list in order, so the first of several same-named ones wins.
 */
#include "platform/http_transport.h"

#include "common/ascii_case.h"

namespace velkor::platform {

std::string header_value(const Headers& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (same_ascii_name(key, name)) return value;
  }
  return {};
}

}  // namespace velkor::platform
