#pragma once
// Times as the viewer API writes them.

#include <cstdint>
#include <string>

namespace velkor::viewer_api {

// Seconds since 1970 as "2024-04-19T18:13:20Z"; the bare number when the calendar cannot hold them.
std::string utc_text(std::int64_t seconds);

}  // namespace velkor::viewer_api
