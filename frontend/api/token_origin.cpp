#include "api/token_origin.h"

#include "core/js_value.h"

namespace velkor::api {

namespace {

constexpr std::string_view plain_http = "http://";

}  // namespace

bool plain_http_to_another_machine(std::string_view address) {
  std::optional<std::string> origin = web_origin(address);
  if (origin) return origin->starts_with(plain_http) && !token_may_travel_to(*origin);
  return js::lower(address.substr(0, plain_http.size())) == plain_http;
}

}  // namespace velkor::api
