#pragma once

#include <string>
#include <string_view>

namespace velkor::assets {

// Replaces every "%XY" escape (two hexadecimal digits) by its byte; a "%" not followed by two digits stays as it is.
std::string percent_decode(std::string_view text);

}  // namespace velkor::assets
