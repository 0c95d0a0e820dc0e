#pragma once
// The window comes back as the user left it, as on Linux: its content size in logical pixels, its position
// (screen pixels of the top left corner the user sees, without the invisible resize borders) when that still
// lies on a monitor, and its maximised state, kept
// in %LOCALAPPDATA%\<identifier>\window-state.json. A missing or unreadable file gives the configured size.

#include <windows.h>

#include <filesystem>
#include <string_view>

#include "portable/window_state.h"

namespace velkor::win32 {

// %LOCALAPPDATA%\<identifier>\window-state.json; empty when the folder is unknown.
std::filesystem::path window_state_file(std::string_view identifier);

class WindowPlacementKeeper {
 public:
  WindowPlacementKeeper(std::filesystem::path file, int default_width, int default_height);

  // Sizes and places `window`, which is not shown yet, as kept; returns how to show it (SW_SHOWMAXIMIZED or
  // SW_SHOWNORMAL).
  int restore(HWND window);
  // Once the window shows, the desktop tells its invisible borders: the window moves so that the corner the user
  // sees is the kept one.
  void shown(HWND window);
  // From WM_SIZE and WM_MOVE: notes the size and place while the window is neither maximised nor minimised.
  void moved_or_sized(HWND window);
  // When the window closes. Quietly: a window state that cannot be kept is not worth a word.
  void keep(HWND window);

  const WindowState& state() const { return state_; }

 private:
  std::filesystem::path file_;
  WindowState state_;
  bool restored_ = false;
};

}  // namespace velkor::win32
