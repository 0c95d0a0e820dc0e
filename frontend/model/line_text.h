#pragma once
// How a record's value reads as the one line a row shows.

#include <optional>
#include <string>

#include "core/js_value.h"

namespace velkor::model {

// A text unchanged, a number in its shortest form, true and false as words; an empty line for a value
// without a one-line form (an empty text, a list, an object); none where the value is absent or null.
std::optional<std::string> line_text(const js::Json* value);

}  // namespace velkor::model
