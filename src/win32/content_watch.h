#pragma once
// Connects the web view's content process to the content watchdog: pings on its timer, WebView2's own
// unresponsiveness report, the end of the process, and the not-responding bar with its buttons. The watchdog
// decides; this carries its orders out.

#include <windows.h>

#include <functional>

#include "portable/content_watchdog.h"
#include "win32/not_responding_bar.h"
#include "win32/web_view.h"

namespace velkor::win32 {

class ContentWatch {
 public:
  // `restart` loads the app's document again; `relayout` places the bar and the view after the bar shows or
  // hides.
  ContentWatch(HWND window, WebView& view, ContentWatchdog& watchdog, std::function<void()> restart,
               std::function<void()> relayout);
  ~ContentWatch();

  ContentWatch(const ContentWatch&) = delete;
  ContentWatch& operator=(const ContentWatch&) = delete;

  void unresponsive();
  void ended(ProcessEnd end);
  NotRespondingBar& bar() { return bar_; }

 private:
  static void CALLBACK on_timer(HWND window, UINT message, UINT_PTR id, DWORD time);
  void follow(WatchdogOrders orders);
  void schedule();

  HWND window_;
  WebView& view_;
  ContentWatchdog& watchdog_;
  std::function<void()> restart_;
  std::function<void()> relayout_;
  NotRespondingBar bar_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // pings answered after the watch is gone
};

}  // namespace velkor::win32
