#pragma once
// How the document hands an API request to the host's relay, one rule for both sides. In the window a request
// that carries the token goes to the app's own origin, so the web view sends it without a preflight, and the
// host sends it on to the API with the token bound to that API's origin.
//
//   https://api.example.org:8443/api/x?y  ->  <app origin>/api-relay/https/api.example.org:8443/api/x?y

#include <optional>
#include <string>
#include <string_view>

#include "common/web_origin.h"

namespace velkor::api_relay {

inline constexpr std::string_view path_prefix = "/api-relay/";

// Request header the document sets on every relayed request, its value the cache mode ("default" or
// "no-store"). No simple request carries it, so another origin's request is preflighted, and preflights are
// refused.
inline constexpr std::string_view request_header = "X-Velkor-Relay";
inline constexpr std::string_view cache_default = "default";
inline constexpr std::string_view cache_no_store = "no-store";

// Response header of the relay's own answers: `refused` (the relay does not serve this request; nothing was
// sent) or `failed` (the API could not be reached; the body describes why). Absent on the API's answers.
inline constexpr std::string_view outcome_header = "X-Velkor-Relay";
inline constexpr std::string_view refused = "refused";
inline constexpr std::string_view failed = "failed";
// Response header naming the protocol of the host's connection to the API ("h2", "h3", "http/1.1").
inline constexpr std::string_view protocol_header = "X-Velkor-Relay-Protocol";

// The relay's path for an http:// or https:// address; none for any other address.
inline std::optional<std::string> relay_path(std::string_view address) {
  std::optional<std::string> origin = web_origin(address);
  std::optional<origin_detail::Parts> parts = origin_detail::split(address);
  if (!origin || !parts) return std::nullopt;
  std::string_view rest = parts->rest;
  std::size_t fragment = rest.find('#');
  if (fragment != std::string_view::npos) rest = rest.substr(0, fragment);
  std::string_view scheme_end = "://";
  std::string path(path_prefix);
  path += origin->substr(0, origin->find(scheme_end));
  path += '/';
  path += origin->substr(origin->find(scheme_end) + scheme_end.size());
  if (!rest.starts_with('/')) path += '/';
  path += rest;
  return path;
}

}  // namespace velkor::api_relay
