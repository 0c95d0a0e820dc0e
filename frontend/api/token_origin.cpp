#include "api/token_origin.h"

#include <algorithm>
#include <cctype>

#include "core/js_value.h"

namespace velkor::api {

namespace {

constexpr std::string_view plain_http = "http://";
constexpr std::string_view secure_http = "https://";

bool digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// 127.0.0.0/8 written as the browser writes it: four decimal numbers up to 255, without leading zeros.
bool loopback_ip4(std::string_view host) {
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

std::string_view host_of(std::string_view origin) {
  std::string_view authority = origin.substr(origin.find("://") + 3);
  if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

}  // namespace

bool token_may_travel_to(std::string_view origin) {
  if (origin.starts_with(secure_http)) return true;
  if (!origin.starts_with(plain_http)) return false;
  std::string_view host = host_of(origin);
  return host == "localhost" || host == "[::1]" || loopback_ip4(host);
}

bool plain_http_to_another_machine(std::string_view address) {
  std::optional<std::string> origin = web_origin(address);
  if (origin) return origin->starts_with(plain_http) && !token_may_travel_to(*origin);
  return js::lower(address.substr(0, plain_http.size())) == plain_http;
}

}  // namespace velkor::api
