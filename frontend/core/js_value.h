#pragma once
// JavaScript-compatible readings of JSON values: the API's records are read
// the way a browser script would read them, so every view shares these rules.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace velkor::js {

using Json = nlohmann::json;

// Lists and records nest at most this deep in any text `parse` accepts. Copying,
// printing and comparing values recurse, so a hostile "[[[[…" of a few hundred
// kilobytes is refused before it is built.
inline constexpr int max_json_depth = 64;

// Parses without exceptions; none when the text is not JSON or nests deeper than `max_json_depth`.
std::optional<Json> parse(std::string_view text);

// The description of why `parse` refuses `text` (empty when it does not).
std::string parse_failure(std::string_view text);

// Present and not false, 0, NaN, an empty text or null.
bool truthy(const Json* value);
inline bool truthy(const Json& value) { return truthy(&value); }

// Present and not null.
inline bool present(const Json* value) { return value && !value->is_null(); }

// A member of an object; none when `object` is not an object or lacks it.
const Json* member(const Json* object, std::string_view name);
inline const Json* member(const Json& object, std::string_view name) { return member(&object, name); }

// A dotted path such as "head.number".
const Json* at_path(const Json* object, std::string_view dotted);
inline const Json* at_path(const Json& object, std::string_view dotted) { return at_path(&object, dotted); }

// Fallback chain: the first path whose value is present and not null.
// A later path is read only where every earlier one is absent or null.
const Json* first_present(const Json* object, std::initializer_list<std::string_view> paths);
inline const Json* first_present(const Json& object, std::initializer_list<std::string_view> paths) {
  return first_present(&object, paths);
}

// Number-or-none: absent, null and "" give none; a finite number gives
// itself; a text read as a decimal number gives it when finite.
std::optional<double> number_or_none(const Json* value);

// JavaScript's Number(value) for numbers, texts, booleans and null; NaN otherwise.
double to_number(const Json* value);

// JavaScript's String(value); objects read as "[object Object]".
std::string to_text(const Json& value);

// A number in the shortest form JavaScript prints it ("2048", "0.5", "1e+21").
std::string number_text(double value);

// The same by the general route (shortest round-trip digits, then JavaScript's layout), which
// number_text takes for everything but whole numbers a double holds exactly.
std::string shortest_number_text(double value);

// Trims white space the way String.prototype.trim does (ASCII and Unicode spaces).
std::string trim(std::string_view text);

// ASCII lower-casing, as used for component and layout names.
std::string lower(std::string_view text);

// The text of a value when it is a JSON text, else none.
std::optional<std::string> text_of(const Json* value);

}  // namespace velkor::js
