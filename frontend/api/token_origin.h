#pragma once
// Where the bearer token may go. A token belongs to the provider it was given
// for, named by its origin, and travels in the clear only within this machine.

#include <string_view>

#include "common/web_origin.h"

namespace velkor::api {

// The origin a token is bound to, read as the host reads it.
using velkor::web_origin;

// Whether a token may be sent to `origin` (as `web_origin` gives it): over
// https://, and over http:// only to this machine (localhost, 127.0.0.0/8, ::1).
bool token_may_travel_to(std::string_view origin);

// An http:// address of another machine: the token is not sent there.
bool plain_http_to_another_machine(std::string_view address);

}  // namespace velkor::api
