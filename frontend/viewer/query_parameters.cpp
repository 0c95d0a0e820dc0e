/*
 * Splits a query into decoded pairs and encodes them back in the same order. Repeated names are
 * kept: get() sees the first, remove() drops them all, and append() never replaces, so setting a
 * value takes remove() and then append().
 */
#include "viewer/query_parameters.h"

#include <algorithm>

#include "api/uri_component.h"

namespace velkor::viewer {

QueryParameters QueryParameters::parse(std::string_view query) {
  QueryParameters parameters;
  while (!query.empty()) {
    auto amp = query.find('&');
    std::string_view part = query.substr(0, amp);
    if (!part.empty()) {
      // Only the first "=" splits: "a=b=c" gives "a" and "b=c". A bare "a" gets an empty value.
      auto eq = part.find('=');
      std::string name = api::decode_form_component(part.substr(0, eq));
      std::string value =
          eq == std::string_view::npos ? std::string() : api::decode_form_component(part.substr(eq + 1));
      parameters.pairs_.emplace_back(std::move(name), std::move(value));
    }
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return parameters;
}

std::optional<std::string> QueryParameters::get(std::string_view name) const {
  for (const auto& [key, value] : pairs_) {
    if (key == name) return value;
  }
  return std::nullopt;
}

void QueryParameters::remove(std::string_view name) {
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [&](const auto& pair) { return pair.first == name; }),
               pairs_.end());
}

void QueryParameters::append(std::string name, std::string value) {
  pairs_.emplace_back(std::move(name), std::move(value));
}

std::string QueryParameters::serialize() const {
  std::string out;
  for (const auto& [key, value] : pairs_) {
    // Each pair writes at least "=", so a non-empty `out` means another pair came before.
    if (!out.empty()) out += '&';
    out += api::encode_form_component(key) + "=" + api::encode_form_component(value);
  }
  return out;
}

}  // namespace velkor::viewer
