/*
 * Writes a JSON value as indented text by recursion. json_text chooses by type; lists and objects
 * both go through block, which calls back into json_text one level deeper for each item. Objects
 * are first turned into a list of key and value pointers, so callers with their own member order
 * share the same path.
 */
#include "render/json_text.h"

#include <cstdio>

namespace velkor::render {
namespace {

std::string indent(int depth) { return std::string(static_cast<std::size_t>(depth) * 2, ' '); }

// The opening bracket gets no indentation, as it follows a key or an indent already written. At
// depth 1, the list 1, 2 puts its items after four spaces and its closing bracket after two.
template <class Items, class Write>
std::string block(char open, char close, const Items& items, int depth, Write write) {
  if (items.empty()) return {open, close};
  std::string out(1, open);
  bool first = true;
  for (const auto& item : items) {
    out += first ? "\n" : ",\n";
    first = false;
    out += indent(depth + 1) + write(item);
  }
  return out + "\n" + indent(depth) + close;
}

}  // namespace

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string json_object_text(const std::vector<std::pair<std::string_view, const js::Json*>>& members, int depth) {
  return block('{', '}', members, depth, [depth](const auto& member) {
    return json_string(member.first) + ": " + json_text(*member.second, depth + 1);
  });
}

std::string json_text(const js::Json& value, int depth) {
  switch (value.type()) {
    case js::Json::value_t::string: return json_string(value.get_ref<const std::string&>());
    case js::Json::value_t::array:
      return block('[', ']', value, depth, [depth](const js::Json& item) { return json_text(item, depth + 1); });
    case js::Json::value_t::object: {
      // These views and pointers borrow from value, which outlives the call below.
      std::vector<std::pair<std::string_view, const js::Json*>> members;
      for (auto it = value.begin(); it != value.end(); ++it) members.emplace_back(it.key(), &it.value());
      return json_object_text(members, depth);
    }
    case js::Json::value_t::null: return "null";
    default: return js::to_text(value);
  }
}

}  // namespace velkor::render
