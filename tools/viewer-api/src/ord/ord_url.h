#pragma once
// The address of the ord server behind the viewer API: an http:// or https:// origin.

#include <string>
#include <string_view>

#include "common/error_or.h"

namespace velkor::viewer_api {

struct OrdUrl {
  std::string scheme;  // "http" or "https"
  std::string host;    // a name, an IPv4 address or a bracketed IPv6 address
  int port = 0;
  // As messages name it: scheme://host[:port], the port only where it is not the scheme's default.
  std::string text() const;
  // What httplib's client takes: scheme://host:port.
  std::string client_origin() const;
};

// Reads "http://127.0.0.1:8080" or "https://ord.example/" (one trailing "/" at most). A path, query,
// user name or anything a browser would not keep in a host is refused: ord serves at its root, and
// the server must never be pointed anywhere but one origin.
ErrorOr<OrdUrl> parse_ord_url(std::string_view text);

}  // namespace velkor::viewer_api
