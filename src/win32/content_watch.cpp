/*
 * Passes ping answers, bar choices and timer ticks on to the host driver, and shows the bar or
 * sets the timer on request.
 */
#include "win32/content_watch.h"

namespace velkor::win32 {

ContentWatch::ContentWatch(HWND window, WebView& view, HostDriver& driver, std::function<void()> relayout)
    : window_(window),
      view_(view),
      driver_(driver),
      relayout_(std::move(relayout)),
      bar_(window, [this](NotRespondingChoice choice) { driver_.warning_answered(choice); }) {}

ContentWatch::~ContentWatch() {
  *alive_ = false;
  KillTimer(window_, reinterpret_cast<UINT_PTR>(this));
}

void ContentWatch::ping() {
  // The callback shares ownership of the flag, so it can test it before touching `this`.
  view_.ping([this, alive = alive_] {
    if (*alive) driver_.ping_answered();
  });
}

void ContentWatch::show_warning(bool shown) {
  bar_.show(shown);
  relayout_();
}

// The timer's id is the watch itself.
void ContentWatch::set_timer(std::optional<Moment> delay) {
  KillTimer(window_, reinterpret_cast<UINT_PTR>(this));
  if (delay) SetTimer(window_, reinterpret_cast<UINT_PTR>(this), static_cast<UINT>(delay->count()), on_timer);
}

void CALLBACK ContentWatch::on_timer(HWND window, UINT, UINT_PTR id, DWORD) {
  // Windows timers repeat, so this one is stopped first; a timer the driver sets while handling
  // the tick then survives.
  KillTimer(window, id);
  reinterpret_cast<ContentWatch*>(id)->driver_.timer_fired();
}

}  // namespace velkor::win32
