#pragma once
// The first process's mailbox for later starts: a message-only window that takes their command lines by
// WM_COPYDATA. It exists from the first moment the process holds the session's claim, before the main window,
// so the installer finds a running program by it and asks it to close with WM_CLOSE.

#include <windows.h>

#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velkor::win32 {

// Marks a WM_COPYDATA as a hand-over ("VKR1"); other data sent to the window is refused.
inline constexpr ULONG_PTR hand_over_tag = 0x564B5231;

class HandOverWindow {
 public:
  // Receives a later start's arguments (without the program's name) as sent: check them before use.
  using Arrive = std::function<void(std::vector<std::string>)>;
  // The program is asked to end, as if its window were closed.
  using Close = std::function<void()>;

  // `identifier` names the window that later starts and the installer look for.
  HandOverWindow(std::string_view identifier, Arrive arrive, Close close);
  ~HandOverWindow();

  HandOverWindow(const HandOverWindow&) = delete;
  HandOverWindow& operator=(const HandOverWindow&) = delete;

  HWND handle() const { return window_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  std::wstring class_name_;
  Arrive arrive_;
  Close close_;
  HWND window_ = nullptr;
};

enum class HandOver { Delivered, Refused, NobodyAnswered };

// A later start: sends `arguments` to the first process's window, waiting up to `patience` for the first
// process to open it (it may have just started).
HandOver hand_over_arguments(std::string_view identifier, std::span<const std::string> arguments,
                             std::chrono::milliseconds patience);

}  // namespace velkor::win32
