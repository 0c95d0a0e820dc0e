#pragma once
// Which addresses may be a provider's base URL. Every address the viewer
// builds, frame addresses included, starts with it, so it must be a web
// address and never the app's own origin.

#include <string_view>

namespace velkor::api {

inline constexpr std::string_view base_url_refused = "Base URL must start with http:// or https://.";

// Whether `base_url` (already trimmed) is an http:// or https:// address with a
// host that is not `app_origin` ("scheme://host[:port]", as the document's
// location gives it). Schemes and hosts compare in any letter case, user
// information is passed over and a scheme's default port is the same as none.
bool acceptable_base_url(std::string_view base_url, std::string_view app_origin);

}  // namespace velkor::api
