#pragma once
// The web view's content process and the not-responding bar, on GTK: reports the engine's responsiveness
// verdicts, the end of the process, the bar's buttons, the answers to pings and the timer to the host driver, and
// carries out the driver's content primitives.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <optional>

#include "gtk/g_object_ptr.h"
#include "portable/host_driver.h"

namespace velkor::gtk {

class ContentWatch {
 public:
  ContentWatch(WebKitWebView* view, HostDriver& driver);
  ~ContentWatch();

  ContentWatch(const ContentWatch&) = delete;
  ContentWatch& operator=(const ContentWatch&) = delete;

  // To be placed above the web view.
  GtkWidget* bar() const { return GTK_WIDGET(bar_.get()); }

  void ping();
  // Ends the process at once: its end is reported before this returns.
  void stop();
  void show_warning(bool shown);
  void set_timer(std::optional<Moment> delay);

 private:
  static void on_responsive_changed(GObject* view, GParamSpec* property, gpointer self);
  static void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer self);
  static void on_response(GtkInfoBar* bar, int response, gpointer self);
  static gboolean on_timer(gpointer self);
  static void on_ping_answered(GObject* view, GAsyncResult* result, gpointer self);

  WebKitWebView* view_;
  HostDriver& driver_;
  g_object_ptr<GtkInfoBar> bar_;
  g_object_ptr<GCancellable> pings_;  // cancelled with the watch, so that no answer outlives it
  guint timer_ = 0;
};

}  // namespace velkor::gtk
