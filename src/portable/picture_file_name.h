#pragma once
// The file name a saved picture is offered under, made from a text of the document (normally the input).

#include <string>
#include <string_view>

namespace velkor {

// Longer names are cut (at a character's boundary) before ".png" is added.
inline constexpr std::size_t max_picture_name_bytes = 120;

// One safe name ending in ".png": no folder separators, control characters or characters other desktops
// refuse in names, no leading dot, valid UTF-8; "velkor-picture.png" when nothing is left. Invisible
// format characters (right-to-left overrides, zero-width spaces, …) and C1 controls are left out.
std::string picture_file_name(std::string_view name);

}  // namespace velkor
