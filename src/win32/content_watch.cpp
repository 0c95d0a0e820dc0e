#include "win32/content_watch.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace velkor::win32 {
namespace {

Moment now() { return std::chrono::duration_cast<Moment>(std::chrono::steady_clock::now().time_since_epoch()); }

}  // namespace

ContentWatch::ContentWatch(HWND window, WebView& view, ContentWatchdog& watchdog, std::function<void()> restart,
                           std::function<void()> relayout)
    : window_(window),
      view_(view),
      watchdog_(watchdog),
      restart_(std::move(restart)),
      relayout_(std::move(relayout)),
      bar_(window, [this](NotRespondingChoice choice) {
        follow(choice == NotRespondingChoice::Stop ? watchdog_.stop_chosen(now()) : watchdog_.wait_chosen(now()));
      }) {
  schedule();
}

ContentWatch::~ContentWatch() {
  *alive_ = false;
  KillTimer(window_, reinterpret_cast<UINT_PTR>(this));
}

void ContentWatch::unresponsive() { follow(watchdog_.engine_reported(false, now())); }

void ContentWatch::ended(ProcessEnd end) { follow(watchdog_.process_ended(end, now())); }

// The timer's id is the watch itself.
void CALLBACK ContentWatch::on_timer(HWND window, UINT, UINT_PTR id, DWORD) {
  KillTimer(window, id);
  auto& watch = *reinterpret_cast<ContentWatch*>(id);
  watch.follow(watch.watchdog_.tick(now()));
}

void ContentWatch::follow(WatchdogOrders orders) {
  // Stopping ends the process, whose end arrives later as an event; the restart may run inside this call.
  if (orders.stop_content && !view_.stop_content()) {
    follow(watchdog_.process_ended(ProcessEnd::Stopped, now()));
    return;
  }
  if (orders.restart_document) restart_();
  if (orders.ping) {
    view_.ping([this, alive = alive_] {
      if (*alive) follow(watchdog_.ping_answered(now()));
    });
  }
  bool shown = watchdog_.warning_shown();
  if (shown != bar_.shown()) {
    bar_.show(shown);
    relayout_();
  }
  schedule();
}

void ContentWatch::schedule() {
  KillTimer(window_, reinterpret_cast<UINT_PTR>(this));
  std::optional<Moment> next = watchdog_.next_tick();
  if (!next) return;
  auto delay = std::max<Moment::rep>(0, (*next - now()).count());
  SetTimer(window_, reinterpret_cast<UINT_PTR>(this), static_cast<UINT>(delay), on_timer);
}

}  // namespace velkor::win32
