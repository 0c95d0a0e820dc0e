#pragma once
// Where the API token may travel, one rule for the document that sends it and the host that relays it: over
// https://, and over http:// only within this machine.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace velkor {

namespace travel_detail {

inline bool digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// 127.0.0.0/8 written as the browser writes it: four decimal numbers up to 255, without leading zeros.
inline bool loopback_ip4(std::string_view host) {
  if (!host.starts_with("127.")) return false;
  int parts = 0;
  while (true) {
    std::size_t dot = host.find('.');
    std::string_view part = host.substr(0, dot);
    if (!digits(part) || part.size() > 3 || (part.size() > 1 && part.front() == '0') ||
        std::stoi(std::string(part)) > 255)
      return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    host.remove_prefix(dot + 1);
  }
  return parts == 4;
}

inline std::string_view host_of(std::string_view origin) {
  std::string_view authority = origin.substr(origin.find("://") + 3);
  if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

}  // namespace travel_detail

// Whether a token may be sent to `origin` (as `web_origin` gives it): over https://, and over http:// only to
// this machine (localhost, 127.0.0.0/8, ::1).
inline bool token_may_travel_to(std::string_view origin) {
  if (origin.starts_with("https://")) return true;
  if (!origin.starts_with("http://")) return false;
  std::string_view host = travel_detail::host_of(origin);
  return host == "localhost" || host == "[::1]" || travel_detail::loopback_ip4(host);
}

}  // namespace velkor
