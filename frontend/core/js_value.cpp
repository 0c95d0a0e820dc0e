/*
 * Reads JSON and converts its values by JavaScript's rules for truth, numbers, text and white
 * space. The lookups return pointers into the given Json, or null for what is absent, and truthy,
 * text_of and to_number accept that null as it is. Text becomes a number through decimal_text.
 * Numbers become text through number_text, which leaves fractions and very large values to
 * shortest_number_text.
 */
#include "core/js_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velkor::js {

namespace {

// The deepest nesting of lists and records in `text`, read as JSON would read
// it (brackets inside texts do not count), without building anything.
int nesting_depth(std::string_view text) {
  // `[{"a":"]"}]` gives 2, as the bracket inside the text is passed over. Surplus closing brackets
  // can take the depth below zero; the parser refuses such text itself.
  int depth = 0, deepest = 0;
  bool in_text = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_text) {
      if (c == '\\') {
        // Skips the escaped character, so that an escaped quote does not end the text.
        ++i;
      } else if (c == '"') {
        in_text = false;
      }
    } else if (c == '"') {
      in_text = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::optional<Json> parse(std::string_view text) {
  // Checked before parsing, so that a deeply nested body is never built; code that walks a parsed
  // value recursively, as to_text does, relies on this bound.
  if (nesting_depth(text) > max_json_depth) return std::nullopt;
  // The last argument turns exceptions off: bad text comes back as a discarded value.
  Json value = Json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::string parse_failure(std::string_view text) {
  // An empty result means that the text parses. The blank and depth cases are told apart
  // afterwards, as parse gives none for both.
  if (parse(text)) return {};
  if (trim(text).empty()) return "Unexpected end of JSON input";
  if (nesting_depth(text) > max_json_depth) return "Response nests too deeply";
  return "Response is not valid JSON";
}

bool truthy(const Json* value) {
  if (!value) return false;
  switch (value->type()) {
    case Json::value_t::null: return false;
    case Json::value_t::boolean: return value->get<bool>();
    case Json::value_t::number_integer: return value->get<std::int64_t>() != 0;
    case Json::value_t::number_unsigned: return value->get<std::uint64_t>() != 0;
    case Json::value_t::number_float: {
      double d = value->get<double>();
      return d != 0 && !std::isnan(d);
    }
    case Json::value_t::string: return !value->get_ref<const std::string&>().empty();
    // Lists and records are true even when empty, and so is the text "0": among texts only the
    // empty one is false.
    default: return true;
  }
}

const Json* member(const Json* object, std::string_view name) {
  if (!object || !object->is_object()) return nullptr;
  auto it = object->find(name);
  return it == object->end() ? nullptr : &*it;
}

const Json* at_path(const Json* object, std::string_view dotted) {
  const Json* current = object;
  // "a.b" looks up "a", then "b" inside it. A missing step, or one that is not a record, makes
  // `current` null and ends the walk, so lists cannot be entered by index.
  while (current) {
    auto dot = dotted.find('.');
    current = member(current, dotted.substr(0, dot));
    if (dot == std::string_view::npos) return current;
    dotted.remove_prefix(dot + 1);
  }
  return nullptr;
}

const Json* first_present(const Json* object, std::initializer_list<std::string_view> paths) {
  for (auto path : paths) {
    const Json* value = at_path(object, path);
    if (present(value)) return value;
  }
  return nullptr;
}

namespace {

// Tells whether a white-space character starts at byte `i`, which must lie inside `s`. `length`
// receives its size in bytes and is set only when the answer is true.
bool is_js_space(std::string_view s, std::size_t i, std::size_t& length) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c == ' ' || (c >= 0x09 && c <= 0x0d)) {
    length = 1;
    return true;
  }
  auto starts = [&](std::string_view seq) { return s.substr(i, seq.size()) == seq; };
  static constexpr std::string_view multi[] = {
      "\xc2\xa0",                      // no-break space
      "\xe1\x9a\x80",                  // ogham space mark
      "\xe2\x80\xa8", "\xe2\x80\xa9",  // line and paragraph separators
      "\xe2\x80\xaf", "\xe2\x81\x9f",  // narrow no-break, medium mathematical
      "\xe3\x80\x80",                  // ideographic space
      "\xef\xbb\xbf",                  // byte order mark
  };
  for (auto seq : multi) {
    if (starts(seq)) {
      length = seq.size();
      return true;
    }
  }
  // U+2000 to U+200A
  if (c == 0xe2 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80) {
    unsigned char last = static_cast<unsigned char>(s[i + 2]);
    if (last >= 0x80 && last <= 0x8a) {
      length = 3;
      return true;
    }
  }
  return false;
}

// None stands for NaN, which lets to_number and number_or_none each choose their own result for
// text that is no number.
std::optional<double> decimal_text(std::string_view text) {
  std::string t = trim(text);
  if (t.empty()) return 0.0;  // Number("  ") is 0
  std::string_view v = t;
  bool negative = false;
  if (v.front() == '+' || v.front() == '-') {
    negative = v.front() == '-';
    v.remove_prefix(1);
  }
  if (v == "Infinity") return negative ? -INFINITY : INFINITY;
  if (v.size() > 2 && v[0] == '0' &&
      (v[1] == 'x' || v[1] == 'X' || v[1] == 'o' || v[1] == 'O' || v[1] == 'b' || v[1] == 'B')) {
    // As in JavaScript, a sign is not allowed before a prefix: "-0x10" is not a number.
    if (negative || t.front() == '+') return std::nullopt;
    int base = (v[1] == 'x' || v[1] == 'X') ? 16 : (v[1] == 'o' || v[1] == 'O') ? 8 : 2;
    double result = 0;
    for (char ch : v.substr(2)) {
      int digit = (ch >= '0' && ch <= '9')   ? ch - '0'
                  : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                  : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                             : 99;
      // The 99 given to other characters exceeds every base, so they stop here as "2" does in
      // "0b12".
      if (digit >= base) return std::nullopt;
      // "0x1F" goes from 1 to 1 * 16 + 15 = 31.
      result = result * base + digit;
    }
    return result;
  }
  // Only decimal literals: digits, one point, an optional exponent.
  std::size_t i = 0;
  // The form is checked by hand because strtod would also take "inf", "nan" and a number followed
  // by other text. "5." and ".5" pass, while "." and a lone sign have no digits and fail.
  bool digits = false;
  while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i, digits = true;
  if (i < v.size() && v[i] == '.') {
    ++i;
    while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i, digits = true;
  }
  if (!digits) return std::nullopt;
  if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
    ++i;
    if (i < v.size() && (v[i] == '+' || v[i] == '-')) ++i;
    bool exp_digits = false;
    while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i, exp_digits = true;
    // An exponent without digits, as in "1e" or "1e+", spoils the whole text.
    if (!exp_digits) return std::nullopt;
  }
  if (i != v.size()) return std::nullopt;
  std::string literal(v);
  double result = std::strtod(literal.c_str(), nullptr);
  return negative ? -result : result;
}

}  // namespace

std::string trim(std::string_view text) {
  std::size_t begin = 0, length = 0;
  while (begin < text.size() && is_js_space(text, begin, length)) begin += length;
  std::size_t end = text.size();
  while (end > begin) {
    // Step back over one character and test it.
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(text[start]) & 0xc0) == 0x80) --start;
    // The space must reach exactly to `end`. With a space followed by a stray byte 0x80, `start`
    // lands on the space, whose length of 1 falls short, and nothing more is cut.
    if (!is_js_space(text, start, length) || start + length != end) break;
    end = start;
  }
  return std::string(text.substr(begin, end - begin));
}

std::string lower(std::string_view text) {
  std::string out(text);
  // Only A to Z change; the bytes of other UTF-8 characters stay as they are, whatever the locale.
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::optional<std::string> text_of(const Json* value) {
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

double to_number(const Json* value) {
  // An absent value counts as JavaScript's undefined and gives NaN, while null gives 0.
  if (!value || value->is_null()) return value ? 0.0 : NAN;
  if (value->is_number()) return value->get<double>();
  if (value->is_boolean()) return value->get<bool>() ? 1.0 : 0.0;
  if (value->is_string()) return decimal_text(value->get_ref<const std::string&>()).value_or(NAN);
  return NAN;
}

std::optional<double> number_or_none(const Json* value) {
  if (!present(value)) return std::nullopt;
  if (value->is_number()) {
    double d = value->get<double>();
    return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
  }
  if (value->is_string()) {
    const auto& s = value->get_ref<const std::string&>();
    // decimal_text would read an empty text as 0, so it is ruled out first.
    if (s.empty()) return std::nullopt;
    auto d = decimal_text(s);
    if (d && std::isfinite(*d)) return d;
    return std::nullopt;
  }
  return std::nullopt;
}

std::string number_text(double value) {
  // Counts, offsets and pixel sizes are whole: their digits are their shortest form, with no search.
  constexpr double largest_exact_whole = 9007199254740992.0;  // 2^53
  // NaN fails the first test and the infinities the second, so the cast below only sees values
  // that fit. Above 2^53 the exact digits can be longer than the shortest form.
  if (std::trunc(value) == value && std::fabs(value) <= largest_exact_whole) {
    if (value == 0) return "0";
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value));
    return std::string(digits, written.ptr);
  }
  return shortest_number_text(value);
}

std::string shortest_number_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";
  std::string sign = value < 0 ? "-" : "";
  value = std::fabs(value);
  // Shortest round-trip digits and exponent, then JavaScript's layout rules.
  // The fewest significant digits that read back as the same number.
  char buffer[64];
  // 0.1 stops at one digit, "1e-01"; 17 significant digits are enough for any double, so the last
  // round always reads back the same.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  std::string_view sci(buffer);
  auto e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e)) {
    if (c != '.') digits += c;
  }
  int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
  // `k` counts the digits and `n` is the place of the decimal point among them: 1.5 has digits
  // "15", k = 2 and n = 1.
  int k = static_cast<int>(digits.size());
  int n = exponent + 1;
  std::string out;
  if (k <= n && n <= 21) {
    // 1e20 has k = 1 and n = 21, so 20 zeros follow the "1".
    out = digits + std::string(static_cast<std::size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    out = digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
  } else if (-6 < n && n <= 0) {
    // 0.000001 has n = -5, which puts five zeros between the point and the "1".
    out = "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
  } else {
    // 1e21 has n = 22 and becomes "1e+21"; 1.5e-7 has n = -6 and becomes "1.5e-7".
    std::string exp = (n - 1 >= 0 ? "+" : "-") + std::to_string(std::abs(n - 1));
    out = digits.substr(0, 1) + (k > 1 ? "." + digits.substr(1) : "") + "e" + exp;
  }
  return sign + out;
}

std::string to_text(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Json::value_t::string: return value.get<std::string>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    // Integers pass through double as well, so those beyond 2^53 may be rounded, as JavaScript's
    // numbers are.
    case Json::value_t::number_float: return number_text(value.get<double>());
    case Json::value_t::array: {
      std::string out;
      bool first = true;
      for (const auto& item : value) {
        if (!first) out += ",";
        first = false;
        // A null item leaves its place empty and inner lists run on: [1,null,[2,3]] gives
        // "1,,2,3".
        if (!item.is_null()) out += to_text(item);
      }
      return out;
    }
    default: return "[object Object]";
  }
}

}  // namespace velkor::js
