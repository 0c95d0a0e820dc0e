/*
 * Carries out the portable core's window commands on one native window through ShowWindow, keeping
 * no state of its own, so the maximized state is asked of Windows each time.
 */
#pragma once

#include <windows.h>

#include "portable/window_operations.h"

namespace velkor::win32 {

class Win32WindowOperations final : public WindowOperations {
 public:
  explicit Win32WindowOperations(HWND window) : window_(window) {}

  void minimize() override { ShowWindow(window_, SW_MINIMIZE); }
  bool is_maximized() const override { return IsZoomed(window_); }
  void maximize() override { ShowWindow(window_, SW_MAXIMIZE); }
  void unmaximize() override { ShowWindow(window_, SW_RESTORE); }

 private:
  HWND window_;
};

}  // namespace velkor::win32
