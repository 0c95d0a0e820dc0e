/*
 * Carries a window's content size, corner and maximised flag from one run to the next through a
 * JSON file. The object must see its calls in the order of the window's life: restore loads and
 * applies the state, shown corrects the corner once the real frame can be measured, moved_or_sized
 * tracks the user's changes, and keep writes the result. All four share one state, whose size is
 * converted by the window's DPI on the way to and from Win32.
 */
#include "win32/window_placement_keeper.h"

#include <dwmapi.h>
#include <shlobj.h>

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "win32/wide_text.h"

namespace velkor::win32 {
namespace {

constexpr int logical_dpi = 96;

std::vector<ScreenArea> monitors() {
  std::vector<ScreenArea> areas;
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR, HDC, LPRECT rect, LPARAM list) -> BOOL {
        // A callback for the Windows API cannot capture, so the vector travels through the LPARAM.
        reinterpret_cast<std::vector<ScreenArea>*>(list)->push_back(
            {rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top});
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&areas));
  return areas;
}

ScreenArea area_of(const RECT& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

// The desktop tells the frame the user sees; where it does not, that is the outer frame.
WindowFrame frame_of(HWND window) {
  RECT placed{};
  GetWindowRect(window, &placed);
  RECT seen = placed;
  if (FAILED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &seen, sizeof(seen)))) seen = placed;
  return {area_of(placed), area_of(seen)};
}

std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::filesystem::path window_state_file(std::string_view identifier) {
  PWSTR local = nullptr;
  std::filesystem::path file;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &local))) {
    file = std::filesystem::path(local) / wide_from_utf8(identifier) / L"window-state.json";
  }
  // Runs on failure too: the shell asks for the pointer to be freed either way, and freeing null
  // does nothing.
  CoTaskMemFree(local);
  return file;
}

WindowPlacementKeeper::WindowPlacementKeeper(std::filesystem::path file, int default_width, int default_height)
    : file_(std::move(file)), state_{default_width, default_height, std::nullopt, false} {}

int WindowPlacementKeeper::restore(HWND window) {
  // The current state, at first the configured defaults, goes in as the fallback. A file that
  // cannot be opened reads as empty text.
  if (!file_.empty()) state_ = read_window_state(read_text(file_), state_);
  state_ = on_screen(state_, monitors());
  UINT dpi = GetDpiForWindow(window);
  // At 144 DPI a logical width of 800 becomes 800 * 144 / 96 = 1200 pixels. That is the client
  // area; the next call grows it by the borders and caption, which can make left and top negative,
  // so the size below is taken from differences.
  RECT frame{0, 0, MulDiv(state_.width, dpi, logical_dpi), MulDiv(state_.height, dpi, logical_dpi)};
  AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), dpi);
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (state_.position ? 0 : SWP_NOMOVE);
  int x = state_.position ? state_.position->x : 0;
  int y = state_.position ? state_.position->y : 0;
  SetWindowPos(window, nullptr, x, y, frame.right - frame.left, frame.bottom - frame.top, flags);
  // Set only after SetWindowPos, so the size and move messages it sends do not overwrite the state
  // being restored.
  restored_ = true;
  return state_.maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
}

void WindowPlacementKeeper::shown(HWND window) {
  if (!state_.position || IsZoomed(window) || IsIconic(window)) return;
  WindowFrame frame = frame_of(window);
  WindowPosition placed = placed_corner(*state_.position, frame);
  if (placed == WindowPosition{frame.placed.x, frame.placed.y}) return;
  SetWindowPos(window, nullptr, placed.x, placed.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowPlacementKeeper::moved_or_sized(HWND window) {
  if (!restored_ || IsIconic(window) || IsZoomed(window)) return;
  UINT dpi = GetDpiForWindow(window);
  RECT client;
  // A client rectangle starts at 0,0, so right and bottom are its width and height.
  if (!GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0) return;
  // The inverse of restore: 1200 pixels at 144 DPI are noted as 800.
  state_.width = MulDiv(client.right, logical_dpi, dpi);
  state_.height = MulDiv(client.bottom, logical_dpi, dpi);
  state_.position = seen_corner(frame_of(window));
}

void WindowPlacementKeeper::keep(HWND window) {
  // Size and position stay those of the last normal state, because moved_or_sized skips a
  // maximised window.
  state_.maximized = IsZoomed(window);
  if (file_.empty()) return;
  std::error_code failed;
  std::filesystem::create_directories(file_.parent_path(), failed);
  std::filesystem::path written = file_;
  written += L".new";
  {
    // Writing goes to a sibling file, so a failed open leaves the previous state untouched. The
    // inner scope closes the stream before the rename, which Windows would refuse on the open
    // file.
    std::ofstream out(written, std::ios::binary | std::ios::trunc);
    out << write_window_state(state_);
    if (!out) return;
  }
  std::filesystem::rename(written, file_, failed);
}

}  // namespace velkor::win32
