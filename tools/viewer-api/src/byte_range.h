#pragma once
// Partial answers for `Range: bytes=...` requests.

#include <cstdint>
#include <optional>
#include <string_view>

#include "reply.h"

namespace velkor::viewer_api {

// Cuts a 200 reply to the one range the header asks for ("a-b", "a-" or "-n"): 206 with
// Content-Range, the end clamped to the body. A range that starts past the end gives 416.
// Anything else (no header, several ranges, another unit, nonsense) leaves the reply whole.
// A body cut short before the range's end (`whole_body` false) gives "bytes a-b/*": its size is unknown.
Reply apply_range(Reply reply, std::string_view range_header, bool whole_body = true);

// How many bytes from the start answer a "bytes=a-b" range; none for any other header, which needs the
// whole body.
std::optional<std::uint64_t> bytes_needed(std::string_view range_header);

}  // namespace velkor::viewer_api
