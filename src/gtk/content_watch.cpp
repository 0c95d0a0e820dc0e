/*
 * Turns signals of the web view and the bar, a one-shot timer and script evaluations into calls on
 * the host driver, and carries out what the driver asks for. Callbacks receive the watch itself as
 * their data, so the destructor detaches them before the object goes.
 */
#include "gtk/content_watch.h"

#include "gtk/not_responding_bar.h"
#include "gtk/view_flavor.h"

namespace velkor::gtk {
namespace {

// A world of its own, which no script of the page can reach or slow down.
constexpr const char* ping_world = "velkor-watch";

ProcessEnd end_of(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT: return ProcessEnd::MemoryLimit;
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API: return ProcessEnd::Stopped;
    case WEBKIT_WEB_PROCESS_CRASHED: return ProcessEnd::Crashed;
  }
  // Reached only for a value outside the cases above, which then counts as a crash.
  return ProcessEnd::Crashed;
}

}  // namespace

ContentWatch::ContentWatch(WebKitWebView* view, HostDriver& driver)
    : view_(view), driver_(driver), bar_(create_not_responding_bar()), pings_(adopt(g_cancellable_new())) {
  g_signal_connect(view_, "notify::is-web-process-responsive", G_CALLBACK(on_responsive_changed), this);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_terminated), this);
  g_signal_connect(bar_.get(), "response", G_CALLBACK(on_response), this);
}

ContentWatch::~ContentWatch() {
  // A cancelled evaluation still calls back, after the watch is gone; on_ping_answered tells it by
  // its error and leaves `self` alone.
  g_cancellable_cancel(pings_.get());
  if (timer_) g_source_remove(timer_);
  g_signal_handlers_disconnect_by_data(view_, this);
  g_signal_handlers_disconnect_by_data(bar_.get(), this);
}

// Only a process that gets round to running script can answer, so the answer's arrival is what
// counts, not its value.
void ContentWatch::ping() {
  webkit_web_view_evaluate_javascript(view_, "true", -1, ping_world, nullptr, pings_.get(), on_ping_answered, this);
}

void ContentWatch::stop() { webkit_web_view_terminate_web_process(view_); }

void ContentWatch::show_warning(bool shown) {
  gtk_widget_set_visible(bar(), shown);
  report_content_warning(shown);
}

// Replaces a pending timer, so at most one runs; an empty delay just stops it. The count is passed
// to GLib as milliseconds.
void ContentWatch::set_timer(std::optional<Moment> delay) {
  if (timer_) g_source_remove(timer_);
  timer_ = delay ? g_timeout_add(static_cast<guint>(delay->count()), on_timer, this) : 0;
}

void ContentWatch::on_responsive_changed(GObject* view, GParamSpec*, gpointer self) {
  bool responsive = webkit_web_view_get_is_web_process_responsive(WEBKIT_WEB_VIEW(view));
  static_cast<ContentWatch*>(self)->driver_.content_responsive(responsive);
}

void ContentWatch::on_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self) {
  static_cast<ContentWatch*>(self)->driver_.content_ended(end_of(reason));
}

void ContentWatch::on_response(GtkInfoBar*, int response, gpointer self) {
  auto& watch = *static_cast<ContentWatch*>(self);
  if (response == ChooseStop) watch.driver_.warning_answered(NotRespondingChoice::Stop);
  if (response == ChooseWait) watch.driver_.warning_answered(NotRespondingChoice::Wait);
}

gboolean ContentWatch::on_timer(gpointer self) {
  auto& watch = *static_cast<ContentWatch*>(self);
  // Cleared before the driver runs, because timer_fired may lead to set_timer: that would remove
  // this source by its old id, and clearing afterwards would lose the new one.
  watch.timer_ = 0;
  watch.driver_.timer_fired();
  return G_SOURCE_REMOVE;
}

// Any outcome except a cancellation counts as an answer, a script error included.
void ContentWatch::on_ping_answered(GObject* view, GAsyncResult* result, gpointer self) {
  GError* failure = nullptr;
  g_object_ptr<JSCValue> ignored(webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &failure));
  error_ptr error(failure);
  // After the watch is gone, only the cancellation arrives.
  if (g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
  static_cast<ContentWatch*>(self)->driver_.ping_answered();
}

}  // namespace velkor::gtk
