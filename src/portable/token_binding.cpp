#include "portable/token_binding.h"

#include <algorithm>
#include <cctype>

namespace velkor {
namespace {

bool host_character(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_'; }

bool ip6_literal(std::string_view host) {
  if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
  return std::all_of(host.begin() + 1, host.end() - 1,
                     [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
}

bool port_number(std::string_view port) {
  return !port.empty() && port.size() <= 5 &&
         std::ranges::all_of(port, [](unsigned char c) { return std::isdigit(c); });
}

std::string lower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
  return result;
}

}  // namespace

std::optional<std::string> web_origin(std::string_view text) {
  std::string origin = lower(text);
  std::string_view scheme;
  for (std::string_view known : {"http://", "https://"}) {
    if (std::string_view(origin).starts_with(known)) scheme = known;
  }
  if (scheme.empty()) return std::nullopt;
  std::string_view authority = std::string_view(origin).substr(scheme.size());
  std::size_t colon = authority.starts_with('[') ? authority.find("]:") : authority.rfind(':');
  if (colon != std::string_view::npos && authority.starts_with('[')) ++colon;
  std::string_view host = authority.substr(0, colon);
  std::optional<std::string_view> port;
  if (colon != std::string_view::npos) port = authority.substr(colon + 1);
  bool named = !host.empty() && std::ranges::all_of(host, host_character);
  if ((!named && !ip6_literal(host)) || (port && !port_number(*port))) return std::nullopt;
  std::string_view default_port = scheme == "http://" ? "80" : "443";
  if (port && *port == default_port) origin.resize(scheme.size() + host.size());
  return origin;
}

std::optional<TokenChoice> choose_token(std::span<const KeptToken> kept, const TokenQuery& query) {
  std::optional<std::string> wanted = web_origin(query.origin);
  if (!wanted) return std::nullopt;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i].origin && web_origin(*kept[i].origin) == wanted) return TokenChoice{i, false};
  }
  if (!query.saved_provider) return std::nullopt;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (!kept[i].origin) return TokenChoice{i, true};
  }
  return std::nullopt;
}

}  // namespace velkor
