#include "portable/window_state.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace velkor {
namespace {

using nlohmann::json;

std::optional<int> whole_number(const json& object, std::string_view key, int low, int high) {
  auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer()) return std::nullopt;
  auto value = found->get<long long>();
  if (value < low || value > high) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

WindowState read_window_state(std::string_view text, const WindowState& fallback) {
  json kept = json::parse(text, nullptr, false);
  if (!kept.is_object()) return fallback;
  auto width = whole_number(kept, "width", 1, max_window_side);
  auto height = whole_number(kept, "height", 1, max_window_side);
  auto maximized = kept.find("maximized");
  if (!width || !height || maximized == kept.end() || !maximized->is_boolean()) return fallback;

  WindowState state{*width, *height, std::nullopt, maximized->get<bool>()};
  bool has_x = kept.contains("x");
  bool has_y = kept.contains("y");
  if (has_x || has_y) {
    auto x = whole_number(kept, "x", -max_window_offset, max_window_offset);
    auto y = whole_number(kept, "y", -max_window_offset, max_window_offset);
    if (!x || !y) return fallback;
    state.position = WindowPosition{*x, *y};
  }
  return state;
}

std::string write_window_state(const WindowState& state) {
  json kept = {{"width", state.width}, {"height", state.height}, {"maximized", state.maximized}};
  if (state.position) {
    kept["x"] = state.position->x;
    kept["y"] = state.position->y;
  }
  return kept.dump() + "\n";
}

WindowPosition seen_corner(const WindowFrame& frame) { return {frame.seen.x, frame.seen.y}; }

WindowPosition placed_corner(WindowPosition kept, const WindowFrame& frame) {
  return {kept.x - (frame.seen.x - frame.placed.x), kept.y - (frame.seen.y - frame.placed.y)};
}

WindowState on_screen(WindowState state, std::span<const ScreenArea> monitors) {
  if (!state.position) return state;
  const WindowPosition at = *state.position;
  bool shown = std::ranges::any_of(monitors, [at](const ScreenArea& area) {
    return at.x >= area.x && at.y >= area.y && at.x < area.x + area.width && at.y < area.y + area.height;
  });
  if (!shown) state.position.reset();
  return state;
}

}  // namespace velkor
