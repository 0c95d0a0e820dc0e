#include "portable/content_watchdog.h"

#include <algorithm>
#include <utility>

namespace velkor {

using namespace content_timing;

namespace {

RestartCause cause_of(ProcessEnd end, bool stopping) {
  switch (end) {
    case ProcessEnd::MemoryLimit: return RestartCause::Memory;
    case ProcessEnd::Stopped: return stopping ? RestartCause::Unresponsive : RestartCause::Unexpected;
    case ProcessEnd::Crashed: return RestartCause::Unexpected;
  }
  return RestartCause::Unexpected;
}

}  // namespace

// A run of late answers counts as one silence, from the first late ping on.
std::optional<Moment> ContentWatchdog::silent_since() const {
  std::optional<Moment> since;
  auto earliest = [&since](std::optional<Moment> moment) {
    if (moment && (!since || *moment < *since)) since = moment;
  };
  earliest(ping_sent_);
  earliest(engine_silent_since_);
  if (late_answers_ >= late_answers_to_warn) earliest(late_since_);
  return since;
}

// The warning and a wait stay while the answers stay late.
void ContentWatchdog::forget_silence() {
  ping_sent_.reset();
  engine_silent_since_.reset();
  if (silent_since()) return;
  warned_at_.reset();
  waiting_until_.reset();
}

void ContentWatchdog::count_answer(Moment now) {
  if (!ping_sent_) return;
  if (now - *ping_sent_ > late_answer) {
    if (late_answers_++ == 0) late_since_ = ping_sent_;
    last_late_answer_ = now;
  } else if (ping_sent_ != last_late_answer_) {
    // The ping that went out with a late answer lands in the pause the content has just made: its quick
    // answer says nothing of the content.
    forget_late_answers();
  }
}

void ContentWatchdog::forget_late_answers() {
  late_answers_ = 0;
  late_since_.reset();
  last_late_answer_.reset();
}

WatchdogOrders ContentWatchdog::tick(Moment now) {
  WatchdogOrders orders;
  if (stopping_) return orders;
  std::optional<Moment> silence = silent_since();
  bool waiting = waiting_until_ && now < *waiting_until_;
  if (silence && now - *silence >= warn_after && !waiting && !warned_at_) {
    warned_at_ = now;
    waiting_until_.reset();
  }
  if (warned_at_ && now - *warned_at_ >= stop_after) {
    stopping_ = true;
    stopped_silent_since_ = silence;
    warned_at_.reset();
    orders.stop_content = true;
    return orders;
  }
  if (!ping_sent_ && (!last_ping_ || now - *last_ping_ >= ping_interval)) {
    ping_sent_ = now;
    last_ping_ = now;
    orders.ping = true;
  }
  return orders;
}

WatchdogOrders ContentWatchdog::ping_answered(Moment now) {
  if (!stopping_) {
    count_answer(now);
    forget_silence();
  }
  return tick(now);
}

WatchdogOrders ContentWatchdog::engine_reported(bool responsive, Moment now) {
  if (stopping_) return {};
  if (responsive) {
    forget_silence();
  } else if (!engine_silent_since_) {
    engine_silent_since_ = now - warn_after;
  }
  return tick(now);
}

WatchdogOrders ContentWatchdog::wait_chosen(Moment now) {
  if (warned_at_) {
    warned_at_.reset();
    waiting_until_ = now + wait_for;
  }
  return tick(now);
}

WatchdogOrders ContentWatchdog::stop_chosen(Moment now) {
  // The warning may have gone an instant before the click: the content answers again.
  if (stopping_ || !warned_at_) return tick(now);
  stopping_ = true;
  stopped_silent_since_ = silent_since();
  warned_at_.reset();
  return {.stop_content = true};
}

void ContentWatchdog::view_reported(ViewState view) {
  if (view.input) carried_input_.reset();
  view_ = std::move(view);
}

WatchdogOrders ContentWatchdog::process_ended(ProcessEnd end, Moment now) {
  RestartNotice notice{cause_of(end, stopping_), view_, false};
  if (!notice.view.input) notice.view.input = carried_input_;
  // A stopped process began to fail when it fell silent, not when the warning ran out.
  Moment began = notice.cause == RestartCause::Unresponsive ? stopped_silent_since_.value_or(now) : now;
  notice.repeated = restarted_at_ && last_failure_ && began - *restarted_at_ <= repeat_within &&
                    last_failure_->cause == notice.cause && last_failure_->view.input == notice.view.input;

  pending_ = notice;
  last_failure_ = notice;
  restarted_at_ = now;
  carried_input_ = notice.view.input;
  view_.input.reset();
  stopping_ = false;
  stopped_silent_since_.reset();
  forget_late_answers();
  forget_silence();
  // The new process is first asked once it had a moment to start.
  last_ping_ = now;
  return {.restart_document = true};
}

std::optional<RestartNotice> ContentWatchdog::take_restart() { return std::exchange(pending_, std::nullopt); }

std::optional<Moment> ContentWatchdog::next_tick() const {
  if (stopping_) return std::nullopt;
  std::optional<Moment> next;
  auto consider = [&next](Moment due) { next = next ? std::min(*next, due) : due; };
  if (!ping_sent_) consider(last_ping_ ? *last_ping_ + ping_interval : Moment{0});
  if (warned_at_) {
    consider(*warned_at_ + stop_after);
  } else if (waiting_until_) {
    consider(*waiting_until_);
  } else if (std::optional<Moment> silence = silent_since()) {
    consider(*silence + warn_after);
  }
  return next;
}

}  // namespace velkor
