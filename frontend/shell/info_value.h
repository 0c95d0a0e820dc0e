#pragma once
// How the info panel shows a record's values as text.

#include <string>

#include "core/js_value.h"

namespace velkor::shell {

inline constexpr const char* no_value = "\u2014";

// A text unchanged, a number in its shortest form, true and false as words;
// absent, null, an empty text, and lists or objects (which have no one-line
// form) show an em dash.
std::string info_value(const js::Json* value);

// "width × height" of the content spec's layout when it has one, else an em dash;
// a missing side shows as an em dash.
std::string layout_value(const js::Json* spec);

}  // namespace velkor::shell
