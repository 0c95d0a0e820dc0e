#pragma once
// Watches the process that runs the window's web content: pings it, warns when it has not answered for a
// while or keeps answering late, stops it when the user asks or leaves the warning unanswered, and restarts the
// document whenever the process ends, keeping what the new document is to be told. Every event carries its time, read
// from a monotonic clock, so the rules run without one.

#include <chrono>
#include <optional>

#include "portable/restart_notice.h"

namespace velkor {

using Moment = std::chrono::milliseconds;  // since any fixed start

namespace content_timing {
inline constexpr Moment ping_interval{500};
inline constexpr Moment warn_after{3000};      // of silence
inline constexpr Moment wait_for{10000};       // "Wait" hides the warning this long
inline constexpr Moment stop_after{10000};     // a warning nobody answers stops the content
inline constexpr Moment repeat_within{10000};  // the same failure this soon after a restart is a repeat
// Content that blocks its thread in pieces answers every ping, each late: so many late answers in a row warn
// as a silence does.
inline constexpr Moment late_answer{1000};
inline constexpr int late_answers_to_warn = 5;
}  // namespace content_timing

// How the content's process ended, as the platform reports it.
enum class ProcessEnd {
  Crashed,      // or killed from outside
  MemoryLimit,  // over the limit the host set
  Stopped,      // at the host's request
};

// What the host does after an event, in this order.
struct WatchdogOrders {
  bool stop_content = false;      // end the content's process; process_ended follows
  bool restart_document = false;  // load the app's document again
  bool ping = false;              // ask the process for an answer, reported to ping_answered

  bool operator==(const WatchdogOrders&) const = default;
};

class ContentWatchdog {
 public:
  // Called at next_tick() or later.
  WatchdogOrders tick(Moment now);
  // An answer to the ping, or its failure: either way the process took it.
  WatchdogOrders ping_answered(Moment now);
  // The engine's own verdict. It calls a process unresponsive after a silence of its own measure, long enough
  // to warn at once.
  WatchdogOrders engine_reported(bool responsive, Moment now);
  // The warning's buttons.
  WatchdogOrders wait_chosen(Moment now);
  WatchdogOrders stop_chosen(Moment now);
  WatchdogOrders process_ended(ProcessEnd end, Moment now);

  // What the document says about its view; the notice of a restart keeps it.
  void view_reported(ViewState view);
  // The notice of the last restart, given once, to the first document that asks after it.
  std::optional<RestartNotice> take_restart();

  bool warning_shown() const { return warned_at_.has_value(); }
  // When tick wants to run next; none while the content is being stopped.
  std::optional<Moment> next_tick() const;

 private:
  std::optional<Moment> silent_since() const;
  void forget_silence();
  void count_answer(Moment now);
  void forget_late_answers();

  bool stopping_ = false;
  std::optional<Moment> ping_sent_;  // of the ping not yet answered
  std::optional<Moment> last_ping_;  // when the last one went
  std::optional<Moment> engine_silent_since_;
  std::optional<Moment> warned_at_;      // while the warning shows
  std::optional<Moment> waiting_until_;  // "Wait" hides the warning until then
  std::optional<Moment> stopped_silent_since_;
  int late_answers_ = 0;                    // in a row
  std::optional<Moment> late_since_;        // when the first of them was asked
  std::optional<Moment> last_late_answer_;  // when the last of them came

  ViewState view_;
  // The input of the last notice, which the new document holds in its search field until it views another.
  std::optional<std::string> carried_input_;
  std::optional<RestartNotice> pending_;
  std::optional<Moment> restarted_at_;
  std::optional<RestartNotice> last_failure_;
};

}  // namespace velkor
