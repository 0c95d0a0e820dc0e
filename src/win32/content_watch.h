#pragma once
// The web view's content process and the not-responding bar, on Windows: reports the bar's buttons, the answers
// to pings and the timer to the host driver, and carries out the driver's content primitives. WebView2's own
// reports on the process come through the web view's events.

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "portable/host_driver.h"
#include "win32/not_responding_bar.h"
#include "win32/web_view.h"

namespace velkor::win32 {

class ContentWatch {
 public:
  // `relayout` places the bar and the view after the bar shows or hides.
  ContentWatch(HWND window, WebView& view, HostDriver& driver, std::function<void()> relayout);
  ~ContentWatch();

  ContentWatch(const ContentWatch&) = delete;
  ContentWatch& operator=(const ContentWatch&) = delete;

  NotRespondingBar& bar() { return bar_; }

  void ping();
  bool stop() { return view_.stop_content(); }
  void show_warning(bool shown);
  void set_timer(std::optional<Moment> delay);

 private:
  static void CALLBACK on_timer(HWND window, UINT message, UINT_PTR id, DWORD time);

  HWND window_;
  WebView& view_;
  HostDriver& driver_;
  std::function<void()> relayout_;
  NotRespondingBar bar_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // pings answered after the watch is gone
};

}  // namespace velkor::win32
