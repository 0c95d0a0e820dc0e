/*
 * Passes a later start's command line to the first process. The sender finds the receiver's
 * message-only window by a class name both sides derive from the same identifier, then sends the
 * packed arguments by WM_COPYDATA. The window procedure unpacks them, calls `arrive_` and answers
 * TRUE, or FALSE for data it cannot accept.
 */
#include "win32/hand_over_window.h"

#include <optional>
#include <thread>

#include "portable/argument_hand_over.h"
#include "win32/wide_text.h"

namespace velkor::win32 {
namespace {

std::wstring class_name_for(std::string_view identifier) { return wide_from_utf8(identifier) + L".hand-over"; }

// Half a second per try: enough for a first process that is busy starting.
constexpr UINT send_timeout_ms = 500;
constexpr std::chrono::milliseconds look_again{50};

std::optional<std::vector<std::string>> received(const COPYDATASTRUCT& data) {
  // Tag, pointer and size are checked before a byte is read; the size limit is the one the sender
  // applies.
  if (data.dwData != hand_over_tag || !data.lpData || data.cbData > max_hand_over_bytes) return std::nullopt;
  return read_hand_over(std::string_view(static_cast<const char*>(data.lpData), data.cbData));
}

}  // namespace

HandOverWindow::HandOverWindow(std::string_view identifier, Arrive arrive, Close close)
    : class_name_(class_name_for(identifier)), arrive_(std::move(arrive)), close_(std::move(close)) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = class_name_.c_str();
  RegisterClassExW(&window_class);
  window_ =
      CreateWindowExW(0, class_name_.c_str(), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, window_class.hInstance, this);
}

HandOverWindow::~HandOverWindow() {
  // The window goes first, since Windows does not unregister a class that still has windows.
  if (window_) DestroyWindow(window_);
  UnregisterClassW(class_name_.c_str(), GetModuleHandleW(nullptr));
}

LRESULT CALLBACK HandOverWindow::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* created = reinterpret_cast<CREATESTRUCTW*>(lparam);
    // Stored at WM_NCCREATE because the procedure is static; messages before this find a null
    // `self` and get default handling.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created->lpCreateParams));
  }
  auto* self = reinterpret_cast<HandOverWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_COPYDATA && self) {
    std::optional<std::vector<std::string>> arguments = received(*reinterpret_cast<COPYDATASTRUCT*>(lparam));
    if (!arguments) return FALSE;
    // The sender is still blocked here, so the time `arrive_` takes counts against its timeout.
    self->arrive_(std::move(*arguments));
    return TRUE;
  }
  if (message == WM_CLOSE && self) {
    self->close_();
    // Not passed to DefWindowProcW, which would destroy the window; that is left to the
    // destructor.
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

HandOver hand_over_arguments(std::string_view identifier, std::span<const std::string> arguments,
                             std::chrono::milliseconds patience) {
  std::string text = hand_over_text(arguments);
  if (text.size() > max_hand_over_bytes) return HandOver::Refused;
  COPYDATASTRUCT data{hand_over_tag, static_cast<DWORD>(text.size()), text.data()};
  std::wstring class_name = class_name_for(identifier);
  auto give_up = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (HWND first = FindWindowExW(HWND_MESSAGE, nullptr, class_name.c_str(), nullptr)) {
      // Only the process the user just started may bring a window to the front: it lends that to the first one.
      DWORD first_process = 0;
      if (GetWindowThreadProcessId(first, &first_process)) AllowSetForegroundWindow(first_process);
      DWORD_PTR answer = FALSE;
      // Zero means a timeout or failure and leads to another try. Otherwise `answer` holds the
      // procedure's result, and a refusal ends the loop at once.
      if (SendMessageTimeoutW(first, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, send_timeout_ms,
                              &answer)) {
        return answer ? HandOver::Delivered : HandOver::Refused;
      }
    }
    // Checked after a try, so even zero patience makes one attempt.
    if (std::chrono::steady_clock::now() >= give_up) return HandOver::NobodyAnswered;
    std::this_thread::sleep_for(look_again);
  }
}

}  // namespace velkor::win32
