/*
 * Cuts one pair after another off the front of the query and decodes its key before comparing, so
 * an escaped name matches too.
 */
#include "shell/query_parameter.h"

#include "api/uri_component.h"

namespace velkor::shell {

std::optional<std::string> query_parameter(std::string_view query, std::string_view name) {
  while (!query.empty()) {
    auto end = query.find('&');
    std::string_view pair = query.substr(0, end);
    query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
    // Passes over the gap in "a=1&&b=2".
    if (pair.empty()) continue;
    auto equals = pair.find('=');
    std::string_view key = pair.substr(0, equals);
    if (api::decode_form_component(key) != name) continue;
    // A name without "=" is present with an empty value. The first "=" alone splits, so "a=b=c"
    // gives "b=c".
    return equals == std::string_view::npos ? std::string() : api::decode_form_component(pair.substr(equals + 1));
  }
  return std::nullopt;
}

}  // namespace velkor::shell
