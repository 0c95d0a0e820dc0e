#pragma once
// The window `main`: its class, title and icon, its kept size and place, and the end of the run when it closes.

#include <windows.h>

#include "lib/app_config.h"
#include "win32/window_placement_keeper.h"

namespace velkor::win32 {

// What fills the window: told when the window's client area changes, moves or takes the focus, and when the
// window is being destroyed.
class WindowContent {
 public:
  virtual ~WindowContent() = default;
  virtual void arrange(const RECT& client) = 0;
  virtual void moved() = 0;
  virtual void focus() = 0;
  virtual void closing() = 0;
};

class MainWindow {
 public:
  // Opens the window, shown and focused, as the keeper last kept it.
  MainWindow(const AppConfig& config, WindowPlacementKeeper keeper);
  ~MainWindow();

  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // A later start asked for the window: it comes to the front, restored when minimised.
  void bring_to_front();

  HWND handle() const { return window_; }

  // `content` (or none) must outlive the window or be replaced before it goes; it is arranged at once.
  void hold(WindowContent* content);

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam);

  std::wstring class_name_;
  WindowPlacementKeeper keeper_;
  WindowContent* content_ = nullptr;
  HWND window_ = nullptr;
};

}  // namespace velkor::win32
