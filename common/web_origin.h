#pragma once
// Origins of addresses, one rule for the document and the hosts: the document binds the API token to its
// provider's origin and the host hands a token out only for that origin, so both must read it alike.

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "common/ascii_case.h"

namespace velkor {

struct Origin {
  std::string scheme;     // lower case, e.g. "velkor"
  std::string authority;  // lower case host with its port, e.g. "app" or "localhost:5173"

  bool operator==(const Origin&) const = default;
};

namespace origin_detail {

inline bool valid_scheme(std::string_view scheme) {
  if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme.front()))) return false;
  return std::all_of(scheme.begin(), scheme.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

inline bool host_character(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_'; }

inline bool ip6_literal(std::string_view host) {
  if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
  return std::all_of(host.begin() + 1, host.end() - 1,
                     [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
}

// A port as a browser writes it back: decimal without leading zeros, at most 65535; none for anything else.
inline std::optional<std::string> port_number(std::string_view port) {
  if (port.empty() || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return std::nullopt;
  }
  std::size_t first = std::min(port.find_first_not_of('0'), port.size() - 1);
  std::string_view digits = port.substr(first);
  // Digits of one length compare as their numbers do.
  if (digits.size() > 5 || (digits.size() == 5 && digits > "65535")) return std::nullopt;
  return std::string(digits);
}

// "scheme://authority" split at the end of the authority; a backslash ends it as a slash does, as browsers read
// web addresses.
struct Parts {
  std::string_view scheme;
  std::string_view authority;
  std::string_view rest;
};

inline std::optional<Parts> split(std::string_view address) {
  std::size_t separator = address.find("://");
  if (separator == std::string_view::npos) return std::nullopt;
  std::string_view after = address.substr(separator + 3);
  std::size_t end = std::min(after.find_first_of("/?#\\"), after.size());
  return Parts{address.substr(0, separator), after.substr(0, end), after.substr(end)};
}

}  // namespace origin_detail

// None for addresses without "scheme://authority", and for authorities carrying user information.
inline std::optional<Origin> origin_of(std::string_view uri) {
  std::optional<origin_detail::Parts> parts = origin_detail::split(uri);
  if (!parts || !origin_detail::valid_scheme(parts->scheme) || parts->authority.empty()) return std::nullopt;
  if (parts->authority.find('@') != std::string_view::npos || parts->rest.starts_with('\\')) return std::nullopt;
  return Origin{ascii_lower(parts->scheme), ascii_lower(parts->authority)};
}

// "scheme://authority", as a document's location.origin gives it.
inline std::string origin_text(const Origin& origin) { return origin.scheme + "://" + origin.authority; }

inline bool has_origin(std::string_view uri, const Origin& origin) {
  std::optional<Origin> actual = origin_of(uri);
  return actual && *actual == origin;
}

// "scheme://host[:port]" of an http:// or https:// address, in lower case, its port without leading zeros and
// without the scheme's default port; none for any other address, and for one whose host part holds user
// information, characters no host name has or a port no browser takes, so that no spelling a browser reads
// another way can stand for a provider.
inline std::optional<std::string> web_origin(std::string_view address) {
  std::optional<origin_detail::Parts> parts = origin_detail::split(address);
  if (!parts) return std::nullopt;
  std::string scheme = ascii_lower(parts->scheme);
  if (scheme != "http" && scheme != "https") return std::nullopt;
  std::string authority = ascii_lower(parts->authority);
  std::string_view view = authority;
  std::size_t colon = view.starts_with('[') ? view.find("]:") : view.rfind(':');
  if (colon != std::string_view::npos && view.starts_with('[')) ++colon;
  std::string_view host = view.substr(0, colon);
  std::optional<std::string> port;
  if (colon != std::string_view::npos) {
    port = origin_detail::port_number(view.substr(colon + 1));
    if (!port) return std::nullopt;
  }
  bool named = !host.empty() && std::all_of(host.begin(), host.end(), origin_detail::host_character);
  if (!named && !origin_detail::ip6_literal(host)) return std::nullopt;
  std::string origin = scheme + "://" + std::string(host);
  if (port && *port != (scheme == "http" ? "80" : "443")) origin += ":" + *port;
  return origin;
}

// The same for a text that must be an origin and nothing more, as the host takes one from the document.
inline std::optional<std::string> exact_web_origin(std::string_view text) {
  std::optional<origin_detail::Parts> parts = origin_detail::split(text);
  if (!parts || !parts->rest.empty()) return std::nullopt;
  return web_origin(text);
}

}  // namespace velkor
