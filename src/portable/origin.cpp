#include "portable/origin.h"

#include <algorithm>
#include <cctype>

namespace velkor {
namespace {

std::string lower(std::string_view text) {
  std::string result(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // bytes above 0x7F can be as plain char.
  std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
  return result;
}

bool valid_scheme(std::string_view scheme) {
  if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme.front()))) return false;
  return std::ranges::all_of(scheme,
                             [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

}  // namespace

std::optional<Origin> origin_of(std::string_view uri) {
  std::size_t separator = uri.find("://");
  if (separator == std::string_view::npos) return std::nullopt;
  std::string_view scheme = uri.substr(0, separator);
  if (!valid_scheme(scheme)) return std::nullopt;
  std::string_view rest = uri.substr(separator + 3);
  // With no delimiter the search yields npos, and substr then takes the whole rest.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // Only the authority is checked, so an "@" in a path or query does no harm.
  if (authority.empty() || authority.find_first_of("@\\") != std::string_view::npos) return std::nullopt;
  return Origin{lower(scheme), lower(authority)};
}

bool has_origin(std::string_view uri, const Origin& origin) {
  std::optional<Origin> actual = origin_of(uri);
  // `origin` must already be lower case, as only the address is converted here.
  return actual && *actual == origin;
}

}  // namespace velkor
