#pragma once
// Where the bearer token may go. A token belongs to the provider it was given
// for, named by its origin, and travels in the clear only within this machine.

#include <optional>
#include <string>
#include <string_view>

namespace velkor::api {

// "scheme://host[:port]" of an http:// or https:// address, in lower case and
// without the scheme's default port; none for any other address, and for one
// whose host part holds user information or characters no host name has, so
// that no spelling the browser reads another way can match a provider.
std::optional<std::string> web_origin(std::string_view address);

// Whether a token may be sent to `origin` (as `web_origin` gives it): over
// https://, and over http:// only to this machine (localhost, 127.0.0.0/8, ::1).
bool token_may_travel_to(std::string_view origin);

// An http:// address of another machine: the token is not sent there.
bool plain_http_to_another_machine(std::string_view address);

}  // namespace velkor::api
