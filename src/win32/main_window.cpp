/*
 * Opens the program's top-level window and routes its messages to a placement keeper and to one
 * replaceable content object. The constructor registers a class, creates the window with `this` as
 * creation data and shows it; procedure then finds the object through the window's user data, and
 * handle_message does the work. window_ is null before creation and again after WM_DESTROY, so
 * bring_to_front and hold test it first. WM_DESTROY also posts the quit message that ends the
 * message loop.
 */
#include "win32/main_window.h"

#include <string>

#include "win32/wide_text.h"

namespace velkor::win32 {
namespace {

// The icon group in the program's resources.
constexpr int icon_resource = 1;

HICON program_icon(int side) {
  // LR_SHARED leaves the icon to the system, so its handle must not be destroyed here.
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(icon_resource), IMAGE_ICON, side,
                                       side, LR_DEFAULTCOLOR | LR_SHARED));
}

}  // namespace

MainWindow::MainWindow(const AppConfig& config, WindowPlacementKeeper keeper)
    : class_name_(wide_from_utf8(config.identity.identifier) + L".main"), keeper_(std::move(keeper)) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  window_class.hIcon = program_icon(GetSystemMetrics(SM_CXICON));
  window_class.hIconSm = program_icon(GetSystemMetrics(SM_CXSMICON));
  window_class.lpszClassName = class_name_.c_str();
  RegisterClassExW(&window_class);

  // procedure sets window_ while CreateWindowExW is still running, so messages sent during
  // creation already find the handle.
  window_ =
      CreateWindowExW(0, class_name_.c_str(), wide_from_utf8(config.window.title).c_str(), WS_OVERLAPPEDWINDOW,
                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, this);
  if (!window_) return;
  ShowWindow(window_, keeper_.restore(window_));
  keeper_.shown(window_);
  SetForegroundWindow(window_);
}

MainWindow::~MainWindow() {
  // DestroyWindow sends WM_DESTROY before it returns, so held content is called once more from
  // here and must still exist. A class can be unregistered only once its windows are gone, hence
  // the order.
  if (window_) DestroyWindow(window_);
  UnregisterClassW(class_name_.c_str(), GetModuleHandleW(nullptr));
}

void MainWindow::bring_to_front() {
  if (!window_) return;
  if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
  SetForegroundWindow(window_);
}

void MainWindow::hold(WindowContent* content) {
  content_ = content;
  RECT client;
  if (content_ && window_ && GetClientRect(window_, &client)) content_->arrange(client);
}

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  // Messages that come before WM_NCCREATE, or after WM_DESTROY has cleared the user data, find no
  // object and take the default handling.
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self ? self->handle_message(message, wparam, lparam) : DefWindowProcW(window, message, wparam, lparam);
}

LRESULT MainWindow::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_MOVE:
      keeper_.moved_or_sized(window_);
      if (content_) content_->moved();
      break;
    case WM_SIZE: {
      keeper_.moved_or_sized(window_);
      RECT client;
      if (content_ && GetClientRect(window_, &client)) content_->arrange(client);
      break;
    }
    case WM_SETFOCUS:
      if (content_) content_->focus();
      return 0;
    case WM_DPICHANGED: {
      const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    // The placement is read while the window still exists; the default handling after the break
    // then destroys it.
    case WM_CLOSE: keeper_.keep(window_); break;
    case WM_DESTROY:
      // closing runs while window_ is still valid. Clearing the user data and window_ keeps later
      // messages away from this object and stops the destructor from destroying the window a
      // second time.
      if (content_) content_->closing();
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

}  // namespace velkor::win32
