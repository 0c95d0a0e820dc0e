#pragma once
// The face an inscription says it is, by a `<meta name="velkor:side"
// content="front|back">` element in its markup.

#include <optional>
#include <string_view>

namespace velkor::viewer {

enum class Face { Front, Back };

// The first marker in `markup`, matched without regard to letter case or to
// the kind of quotation marks; none when there is none or it names neither face.
std::optional<Face> find_side_marker(std::string_view markup);

}  // namespace velkor::viewer
