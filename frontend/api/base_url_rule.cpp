#include "api/base_url_rule.h"

#include <optional>
#include <string>

#include "core/js_value.h"

namespace velkor::api {

namespace {

// "scheme://host[:port]" in lower case, without user information or the
// scheme's default port; none for an address without a host.
std::optional<std::string> origin_of(std::string_view address) {
  const std::size_t separator = address.find("://");
  if (separator == std::string_view::npos) return std::nullopt;
  const std::string scheme = js::lower(address.substr(0, separator));
  std::string_view authority = address.substr(separator + 3);
  // A backslash ends the authority of a web address as a slash does.
  authority = authority.substr(0, authority.find_first_of("/?#\\"));
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (authority.empty()) return std::nullopt;
  std::string host = js::lower(authority);
  const std::string default_port = scheme == "http" ? ":80" : scheme == "https" ? ":443" : "";
  if (!default_port.empty() && host.ends_with(default_port)) host.resize(host.size() - default_port.size());
  return scheme + "://" + host;
}

}  // namespace

bool acceptable_base_url(std::string_view base_url, std::string_view app_origin) {
  const std::string scheme = js::lower(base_url.substr(0, base_url.find("://")));
  if (scheme != "http" && scheme != "https") return false;
  const std::optional<std::string> origin = origin_of(base_url);
  return origin && origin != origin_of(app_origin);
}

}  // namespace velkor::api
