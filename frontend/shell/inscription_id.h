#pragma once

#include <string_view>

namespace velkor::shell {

// 64 hexadecimal digits, the letter i and a decimal index, in either letter
// case, with nothing before or after.
bool is_inscription_id(std::string_view text);

}  // namespace velkor::shell
