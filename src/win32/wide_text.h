#pragma once
// Windows speaks UTF-16, the portable core UTF-8.

#include <string>
#include <string_view>

namespace velkor::win32 {

// Bytes that are not UTF-8 become U+FFFD.
std::wstring wide_from_utf8(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string utf8_from_wide(std::wstring_view text);

}  // namespace velkor::win32
