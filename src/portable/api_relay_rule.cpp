/*
 * Decides which of the web view's requests may be relayed and shapes what passes in both
 * directions. plan_relay checks that the request is the app document's own, has relayed_address
 * turn its path into the API's address, and copies only chosen headers. passed_answer filters the
 * API's response in the same way, while refused_answer and failed_answer make the relay's own
 * replies. Nothing is sent or stored here: ApiRelay does the sending and looks up the token.
 */
#include "portable/api_relay_rule.h"

#include <algorithm>
#include <array>

#include "common/api_relay.h"
#include "common/ascii_case.h"
#include "common/token_travel.h"

namespace velkor {
namespace {

// Finds the first header of that name in any ASCII case. The pointer refers into `headers`, and is
// null when the name is absent.
const std::string* header(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (same_ascii_name(key, name)) return &value;
  }
  return nullptr;
}

// The part of `uri` after the app's origin; none for another origin.
std::optional<std::string_view> path_on(const Origin& app_origin, std::string_view uri) {
  std::optional<origin_detail::Parts> parts = origin_detail::split(uri);
  if (!parts || !has_origin(uri, app_origin)) return std::nullopt;
  return parts->rest;
}

// A path segment that a URL parser reads as "." or "..", in any spelling of the dots.
bool dot_segment(std::string_view segment) {
  std::string plain = ascii_lower(segment);
  // Each "%2e" becomes a dot after lowercasing, so "%2E." is compared as "..".
  for (std::size_t at; (at = plain.find("%2e")) != std::string::npos;) plain.replace(at, 3, ".");
  return plain == "." || plain == "..";
}

bool safe_path(std::string_view path) {
  // The path must start with exactly one slash: an empty path or a bare query is refused, and the
  // loop below relies on that first slash.
  if (!path.starts_with('/') || path.starts_with("//")) return false;
  for (unsigned char c : path) {
    if (c <= ' ' || c >= 0x7f || c == '\\' || c == '@' || c == '#') return false;
  }
  // Dots matter only before the query: "/a?x=/../b" passes, while "/a/../b" is refused at its
  // second segment.
  std::string_view segments = path.substr(0, path.find('?'));
  while (!segments.empty()) {
    segments.remove_prefix(1);
    // The last segment has no slash after it; find then gives npos, and min takes all that is
    // left.
    std::size_t end = std::min(segments.find('/'), segments.size());
    if (dot_segment(segments.substr(0, end))) return false;
    segments.remove_prefix(end);
  }
  return true;
}

// The request headers that go on: what a reader of the API's answers asks for, and nothing of the web view's.
constexpr std::array passed_request_headers = {std::string_view("Range"), std::string_view("Accept")};
constexpr std::array passed_response_headers = {
    std::string_view("Content-Type"),  std::string_view("Content-Range"), std::string_view("Content-Language"),
    std::string_view("Cache-Control"), std::string_view("ETag"),          std::string_view("Last-Modified"),
    std::string_view("Expires"),       std::string_view("Accept-Ranges"), std::string_view("Date"),
    std::string_view("Retry-After"),
};

// The extra header names the outcome, so the document can tell the relay's own 403 or 502 from a
// status the API sent.
RelayAnswer relay_outcome(int status, std::string_view outcome, std::string body) {
  return {status, {{std::string(api_relay::outcome_header), std::string(outcome)}}, std::move(body)};
}

}  // namespace

bool is_relay_address(const Origin& app_origin, std::string_view uri) {
  std::optional<std::string_view> path = path_on(app_origin, uri);
  return path && path->starts_with(api_relay::path_prefix);
}

std::optional<std::string> relayed_address(std::string_view relay_path) {
  if (!relay_path.starts_with(api_relay::path_prefix)) return std::nullopt;
  // What follows the prefix is scheme, slash, authority and path: "https/host/v1?x=1" splits into
  // "https", "host" and "/v1?x=1".
  std::string_view rest = relay_path.substr(api_relay::path_prefix.size());
  std::size_t scheme_end = rest.find('/');
  if (scheme_end == std::string_view::npos) return std::nullopt;
  std::string_view scheme = rest.substr(0, scheme_end);
  if (scheme != "https" && scheme != "http") return std::nullopt;
  rest.remove_prefix(scheme_end + 1);
  std::size_t authority_end = std::min(rest.find_first_of("/?"), rest.size());
  std::string origin = std::string(scheme) + "://" + std::string(rest.substr(0, authority_end));
  // Only the one spelling the document writes: no other reading of the authority can slip through.
  if (exact_web_origin(origin) != origin || !token_may_travel_to(origin)) return std::nullopt;
  std::string_view path = rest.substr(authority_end);
  if (!safe_path(path)) return std::nullopt;
  return origin + std::string(path);
}

ErrorOr<RelayPlan, RelayRefusal> plan_relay(const Origin& app_origin, const RelayCall& call) {
  const std::string* mode = header(call.headers, api_relay::request_header);
  const std::string* sender = header(call.headers, "Origin");
  const std::string* site = header(call.headers, "Sec-Fetch-Site");
  // Browsers leave Origin out of ordinary same-origin GET requests, so its absence is accepted, as
  // is that of Sec-Fetch-Site; when present, each must match. The relay's own header is required
  // and must hold one of the two cache modes.
  bool own = call.method == "GET" && mode &&
             (*mode == api_relay::cache_default || *mode == api_relay::cache_no_store) &&
             (!sender || *sender == origin_text(app_origin)) && (!site || *site == "same-origin");
  if (!own) return RelayRefusal::Sender;
  std::optional<std::string_view> path = path_on(app_origin, call.uri);
  std::optional<std::string> url = path ? relayed_address(*path) : std::nullopt;
  if (!url) return RelayRefusal::Address;

  // The initialisers run from left to right, so the origin is read from the address before the
  // address is moved away.
  RelayPlan plan{*web_origin(*url), std::move(*url), {}};
  for (std::string_view name : passed_request_headers) {
    if (const std::string* value = header(call.headers, name)) plan.headers.emplace_back(name, *value);
  }
  // Only the no-store mode becomes a header; the default mode adds none.
  if (*mode == api_relay::cache_no_store) plan.headers.emplace_back("Cache-Control", "no-store");
  if (const std::string* token = header(call.headers, "Authorization")) {
    // Written in this spelling whatever case the document used, because ApiRelay looks for exactly
    // "Authorization" when it decides whether to add the stored token.
    plan.headers.emplace_back("Authorization", *token);
  }
  return plan;
}

RelayAnswer passed_answer(IncomingResponse response) {
  RelayAnswer answer{response.status, {}, std::move(response.body)};
  // Headers outside the list, such as Set-Cookie, are dropped. One that the API sent twice is
  // passed on twice, under the list's spelling of its name.
  for (std::string_view name : passed_response_headers) {
    for (const auto& [key, value] : response.headers) {
      if (same_ascii_name(key, name)) answer.headers.emplace_back(name, value);
    }
  }
  if (!response.protocol.empty()) {
    answer.headers.emplace_back(api_relay::protocol_header, std::move(response.protocol));
  }
  return answer;
}

RelayAnswer refused_answer() { return relay_outcome(403, api_relay::refused, {}); }

RelayAnswer failed_answer(std::string description) {
  return relay_outcome(502, api_relay::failed, std::move(description));
}

}  // namespace velkor
