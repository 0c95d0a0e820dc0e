/*
 * Turns a list of arguments into compact one-line JSON and back, refusing flawed text as a whole
 * instead of returning part of it.
 */
#include "portable/argument_hand_over.h"

#include <nlohmann/json.hpp>

namespace velkor {

std::string hand_over_text(std::span<const std::string> arguments) {
  nlohmann::json list = nlohmann::json::array();
  for (const std::string& argument : arguments) list.push_back(argument);
  return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::vector<std::string>> read_hand_over(std::string_view text) {
  if (text.size() > max_hand_over_bytes) return std::nullopt;
  // Exceptions are off: malformed text becomes a discarded value, which the array test below turns
  // away.
  nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (!list.is_array() || list.size() > max_handed_arguments) return std::nullopt;
  std::vector<std::string> arguments;
  for (const nlohmann::json& item : list) {
    if (!item.is_string()) return std::nullopt;
    arguments.push_back(item.get<std::string>());
  }
  return arguments;
}

}  // namespace velkor
