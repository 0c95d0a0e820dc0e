#pragma once
// Colours one line of JSON text for the case back's panel.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkor::render {

struct ColouredRun {
  std::string text;
  std::optional<std::string_view> colour;  // none: plain text
};

inline constexpr std::string_view key_colour = "#7ee787";
inline constexpr std::string_view string_colour = "#f0f0f0";
inline constexpr std::string_view number_colour = "#79c0ff";
inline constexpr std::string_view literal_colour = "#d2a8ff";

// Strings (keys when a colon follows), numbers and the words true, false and
// null become runs of their own colour; the text around them stays plain.
std::vector<ColouredRun> colour_json_line(std::string_view line);

}  // namespace velkor::render
