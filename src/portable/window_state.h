#pragma once
// The window's size, position and maximised state as kept between runs, read from and written to a small
// JSON text: {"width", "height", "maximized"} and, where the desktop tells positions, "x" and "y".

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velkor {

struct WindowPosition {
  int x = 0;
  int y = 0;

  bool operator==(const WindowPosition&) const = default;
};

struct WindowState {
  int width = 0;  // logical pixels of the content area, as last seen while neither maximised nor full screen
  int height = 0;
  std::optional<WindowPosition> position;  // none where the desktop does not tell it
  bool maximized = false;

  bool operator==(const WindowState&) const = default;
};

struct ScreenArea {
  int x = 0, y = 0, width = 0, height = 0;
};

// A window's outer frame as the system places it and the frame the user sees. They differ where the desktop
// keeps invisible resize borders around the window (Windows 10 and 11, about 7 pixels at 100 % on the left,
// right and bottom).
struct WindowFrame {
  ScreenArea placed;
  ScreenArea seen;
};

// Larger sizes and farther positions are no window's.
inline constexpr int max_window_side = 16384;
inline constexpr int max_window_offset = 32767;
// A kept state is a few dozen bytes; a larger file is none of ours.
inline constexpr std::size_t max_window_state_bytes = 4096;

// The kept state, or `fallback` when the text is not one (malformed, a value of the wrong type or out of bounds).
WindowState read_window_state(std::string_view text, const WindowState& fallback);

std::string write_window_state(const WindowState& state);

// The position to keep: the corner the user sees, which lies on the monitor even when the window touches the
// monitor's left edge and its invisible border does not.
WindowPosition seen_corner(const WindowFrame& frame);

// Where to place the outer frame so that the corner the user sees comes to `kept`.
WindowPosition placed_corner(WindowPosition kept, const WindowFrame& frame);

// The state without its position when its top left corner lies on none of `monitors` (one was unplugged), so
// the desktop places the window where it can be seen.
WindowState on_screen(WindowState state, std::span<const ScreenArea> monitors);

}  // namespace velkor
