/*
 * Formats seconds as UTC text, falling back to the decimal number when the calendar conversion or
 * strftime fails.
 */
#include "utc_text.h"

#include <ctime>

#include "server_platform.h"

namespace velkor::viewer_api {

std::string utc_text(std::int64_t seconds) {
  const auto parts = utc_calendar(static_cast<std::time_t>(seconds));
  char text[32] = {};
  if (!parts || std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &*parts) == 0) return std::to_string(seconds);
  return text;
}

}  // namespace velkor::viewer_api
