#pragma once
// Partial answers for `Range: bytes=...` requests.

#include <string_view>

#include "reply.h"

namespace velkor::sample_api {

// Cuts a 200 reply to the one range the header asks for ("a-b", "a-" or "-n"): 206 with
// Content-Range, the end clamped to the body. A range that starts past the end gives 416.
// Anything else (no header, several ranges, another unit, nonsense) leaves the reply whole.
Reply apply_range(Reply reply, std::string_view range_header);

}  // namespace velkor::sample_api
