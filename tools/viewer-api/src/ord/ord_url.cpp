/*
 * Parses the ord server's origin into scheme, host and port, and writes it back in a short form
 * for messages and a full one for the HTTP client. Parsing narrows the text step by step, from
 * scheme to trailing slash to host and port, and each failed step returns the same error quoting
 * the input.
 */
#include "ord_url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace velkor::viewer_api {
namespace {

bool is_host_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.'; }

// The size test demands at least one character between the brackets. Only the characters are
// checked, not the grouping of the address.
bool is_bracketed_ipv6(std::string_view host) {
  if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
  return std::all_of(host.begin() + 1, host.end() - 1,
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '.'; });
}

int default_port(std::string_view scheme) { return scheme == "https" ? 443 : 80; }

}  // namespace

std::string OrdUrl::text() const {
  std::string shown = scheme + "://" + host;
  if (port != default_port(scheme)) shown += ":" + std::to_string(port);
  return shown;
}

std::string OrdUrl::client_origin() const { return scheme + "://" + host + ":" + std::to_string(port); }

ErrorOr<OrdUrl> parse_ord_url(std::string_view text) {
  const Error refused{"--ord needs the ord server's http:// or https:// origin, not \"" + std::string(text) + "\""};
  OrdUrl url;
  std::string_view rest;
  for (const std::string_view scheme : {"http", "https"}) {
    const std::string prefix = std::string(scheme) + "://";
    if (text.starts_with(prefix)) {
      url.scheme = std::string(scheme);
      rest = text.substr(prefix.size());
    }
  }
  if (url.scheme.empty()) return refused;
  // Removes one slash only; with two, the one left over is refused below.
  if (rest.ends_with('/')) rest.remove_suffix(1);
  if (rest.empty() || rest.find_first_of("/?#@") != std::string_view::npos) return refused;

  std::string_view host = rest;
  std::string_view port_text;
  const auto colon = rest.rfind(':');
  const bool bracketed = rest.front() == '[';
  // A colon inside brackets belongs to the address. In "[::1]:8080" the last colon, at 5, lies
  // past the "]" at 4 and starts a port; in "[::1]" it is at 2, so there is no port.
  if (colon != std::string_view::npos && (!bracketed || colon > rest.find(']'))) {
    host = rest.substr(0, colon);
    port_text = rest.substr(colon + 1);
  }
  const bool host_ok =
      bracketed ? is_bracketed_ipv6(host) : !host.empty() && std::all_of(host.begin(), host.end(), is_host_character);
  if (!host_ok) return refused;
  url.host = std::string(host);
  std::transform(url.host.begin(), url.host.end(), url.host.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });

  url.port = default_port(url.scheme);
  if (!port_text.empty()) {
    int port = 0;
    const auto [end, error] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
    // The end check refuses "80x", and the range check refuses 0 and 65536.
    if (error != std::errc() || end != port_text.data() + port_text.size() || port < 1 || port > 65535) return refused;
    url.port = port;
  } else if (colon != std::string_view::npos && host.size() + 1 == rest.size()) {
    return refused;  // "host:" with nothing after it
  }
  return url;
}

}  // namespace velkor::viewer_api
