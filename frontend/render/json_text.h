#pragma once
// JSON text written the way a script's JSON.stringify(value, null, 2) writes
// it: two spaces per level, shortest number forms, an empty list as [].

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/js_value.h"

namespace velkor::render {

// A quoted JSON string with the JSON escapes.
std::string json_string(std::string_view text);

// The value's text when it starts at `depth` levels of indentation.
std::string json_text(const js::Json& value, int depth);

// An object whose members keep the given order.
std::string json_object_text(const std::vector<std::pair<std::string_view, const js::Json*>>& members, int depth);

}  // namespace velkor::render
