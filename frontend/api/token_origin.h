#pragma once
// Where the bearer token may go. A token belongs to the provider it was given
// for, named by its origin, and travels in the clear only within this machine.

#include <string_view>

#include "common/token_travel.h"
#include "common/web_origin.h"

namespace velkor::api {

// The origin a token is bound to, read as the host reads it.
using velkor::web_origin;

// Whether a token may be sent to `origin`.
using velkor::token_may_travel_to;

// An http:// address of another machine: the token is not sent there.
bool plain_http_to_another_machine(std::string_view address);

}  // namespace velkor::api
