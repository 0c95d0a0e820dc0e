#include "gtk/content_watch.h"

#include <algorithm>

#include "gtk/not_responding_bar.h"
#include "gtk/view_flavor.h"

namespace velkor::gtk {
namespace {

// A world of its own, which no script of the page can reach or slow down.
constexpr const char* ping_world = "velkor-watch";

Moment now() { return std::chrono::duration_cast<Moment>(std::chrono::microseconds(g_get_monotonic_time())); }

ProcessEnd end_of(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT: return ProcessEnd::MemoryLimit;
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API: return ProcessEnd::Stopped;
    case WEBKIT_WEB_PROCESS_CRASHED: return ProcessEnd::Crashed;
  }
  return ProcessEnd::Crashed;
}

}  // namespace

ContentWatch::ContentWatch(WebKitWebView* view, ContentWatchdog& watchdog, std::function<void()> restart)
    : view_(view),
      watchdog_(watchdog),
      restart_(std::move(restart)),
      bar_(create_not_responding_bar()),
      pings_(adopt(g_cancellable_new())) {
  g_signal_connect(view_, "notify::is-web-process-responsive", G_CALLBACK(on_responsive_changed), this);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_terminated), this);
  g_signal_connect(bar_.get(), "response", G_CALLBACK(on_response), this);
  schedule();
}

ContentWatch::~ContentWatch() {
  g_cancellable_cancel(pings_.get());
  if (timer_) g_source_remove(timer_);
  g_signal_handlers_disconnect_by_data(view_, this);
  g_signal_handlers_disconnect_by_data(bar_.get(), this);
}

void ContentWatch::on_responsive_changed(GObject* view, GParamSpec*, gpointer self) {
  auto& watch = *static_cast<ContentWatch*>(self);
  bool responsive = webkit_web_view_get_is_web_process_responsive(WEBKIT_WEB_VIEW(view));
  watch.follow(watch.watchdog_.engine_reported(responsive, now()));
}

void ContentWatch::on_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self) {
  auto& watch = *static_cast<ContentWatch*>(self);
  watch.follow(watch.watchdog_.process_ended(end_of(reason), now()));
}

void ContentWatch::on_response(GtkInfoBar*, int response, gpointer self) {
  auto& watch = *static_cast<ContentWatch*>(self);
  if (response == ChooseStop) watch.follow(watch.watchdog_.stop_chosen(now()));
  if (response == ChooseWait) watch.follow(watch.watchdog_.wait_chosen(now()));
}

gboolean ContentWatch::on_timer(gpointer self) {
  auto& watch = *static_cast<ContentWatch*>(self);
  watch.timer_ = 0;
  watch.follow(watch.watchdog_.tick(now()));
  return G_SOURCE_REMOVE;
}

void ContentWatch::on_ping_answered(GObject* view, GAsyncResult* result, gpointer self) {
  GError* failure = nullptr;
  g_object_ptr<JSCValue> ignored(webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &failure));
  error_ptr error(failure);
  // After the watch is gone, only the cancellation arrives.
  if (g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
  auto& watch = *static_cast<ContentWatch*>(self);
  watch.follow(watch.watchdog_.ping_answered(now()));
}

void ContentWatch::follow(WatchdogOrders orders) {
  // Stopping ends the process at once, and the restart may run inside this call: what comes after reads the
  // watchdog afresh.
  if (orders.stop_content) webkit_web_view_terminate_web_process(view_);
  if (orders.restart_document) restart_();
  if (orders.ping) {
    webkit_web_view_evaluate_javascript(view_, "true", -1, ping_world, nullptr, pings_.get(), on_ping_answered, this);
  }
  bool shown = watchdog_.warning_shown();
  if (shown != static_cast<bool>(gtk_widget_get_visible(bar()))) {
    gtk_widget_set_visible(bar(), shown);
    report_content_warning(shown);
  }
  schedule();
}

void ContentWatch::schedule() {
  if (timer_) g_source_remove(timer_);
  timer_ = 0;
  std::optional<Moment> next = watchdog_.next_tick();
  if (!next) return;
  auto delay = std::max<Moment::rep>(0, (*next - now()).count());
  timer_ = g_timeout_add(static_cast<guint>(delay), on_timer, this);
}

}  // namespace velkor::gtk
