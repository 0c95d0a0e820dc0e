/*
 * Reads a Range header into optional first and last positions and uses them in two ways:
 * bytes_needed tells how much of the body a closed range calls for, and apply_range cuts a
 * finished reply down to the range. Both go through read_single_range, so they accept the same
 * spellings. Positions are inclusive, as in the header, hence the + 1 wherever a count is needed.
 */
#include "byte_range.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace velkor::viewer_api {
namespace {

// An inclusive byte range as written: either end may be missing.
struct Requested {
  std::optional<std::uint64_t> first;
  std::optional<std::uint64_t> last;
};

std::optional<std::uint64_t> read_number(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be digits: "12x" stops short of the end, an empty text has none, and a
  // number beyond 64 bits reports an error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Requested> read_single_range(std::string_view header) {
  constexpr std::string_view unit = "bytes=";
  if (!header.starts_with(unit)) return std::nullopt;
  const std::string_view spec = header.substr(unit.size());
  const auto dash = spec.find('-');
  if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos) return std::nullopt;
  const std::string_view first = spec.substr(0, dash);
  const std::string_view last = spec.substr(dash + 1);
  Requested requested{read_number(first), read_number(last)};
  // A missing side and an unreadable one both come back as none, so the text tells them apart. A
  // lone "-" has neither side and is refused.
  const bool first_ok = first.empty() || requested.first;
  const bool last_ok = last.empty() || requested.last;
  if (!first_ok || !last_ok || (!requested.first && !requested.last)) return std::nullopt;
  if (requested.first && requested.last && *requested.last < *requested.first) return std::nullopt;
  return requested;
}

}  // namespace

std::optional<std::uint64_t> bytes_needed(std::string_view range_header) {
  const auto requested = read_single_range(range_header);
  if (!requested || !requested->first || !requested->last) return std::nullopt;
  return *requested->last + 1;
}

Reply apply_range(Reply reply, std::string_view range_header, bool whole_body) {
  if (reply.status != 200) return reply;
  const auto requested = read_single_range(range_header);
  if (!requested) return reply;

  const std::uint64_t size = reply.body.size();
  std::uint64_t first = 0;
  std::uint64_t last = size == 0 ? 0 : size - 1;
  if (!requested->first) {
    // "-n": the last n bytes.
    first = *requested->last >= size ? 0 : size - *requested->last;
  } else {
    first = *requested->first;
    if (requested->last && *requested->last < last) last = *requested->last;
  }
  // Also catches "-0", where first becomes size, and an empty body, where 0 >= 0.
  if (first >= size) {
    reply.status = 416;
    reply.body.clear();
    reply.headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
    return reply;
  }
  reply.status = 206;
  // With 1000 bytes, "900-2000" has last clamped to 999 and yields 100 bytes; "-200" starts at
  // 800.
  reply.body = reply.body.substr(first, last - first + 1);
  reply.headers.emplace_back("Content-Range", "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" +
                                                  (whole_body ? std::to_string(size) : "*"));
  return reply;
}

}  // namespace velkor::viewer_api
