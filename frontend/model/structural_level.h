#pragma once
// How a structural level name is read from a spec: trimmed and upper-cased,
// so that "b", " B " and "B" name one level.

#include <optional>
#include <string>

#include "core/js_value.h"

namespace velkor::model {

// A text with at least one non-white-space character, trimmed and upper-cased; none otherwise.
std::optional<std::string> declared_level(const js::Json* value);

// Any value converted to text (absent or null: empty), trimmed and upper-cased.
std::string level_text(const js::Json* value);

}  // namespace velkor::model
