#pragma once
// Connects the web view's process to the content watchdog: pings on its timer, the engine's own
// responsiveness verdict, the end of the process, and the not-responding bar with its buttons. The watchdog
// decides; this carries its orders out.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>

#include "gtk/g_object_ptr.h"
#include "portable/content_watchdog.h"

namespace velkor::gtk {

class ContentWatch {
 public:
  // `restart` loads the app's document again.
  ContentWatch(WebKitWebView* view, ContentWatchdog& watchdog, std::function<void()> restart);
  ~ContentWatch();

  ContentWatch(const ContentWatch&) = delete;
  ContentWatch& operator=(const ContentWatch&) = delete;

  // To be placed above the web view.
  GtkWidget* bar() const { return GTK_WIDGET(bar_.get()); }

 private:
  static void on_responsive_changed(GObject* view, GParamSpec* property, gpointer self);
  static void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer self);
  static void on_response(GtkInfoBar* bar, int response, gpointer self);
  static gboolean on_timer(gpointer self);
  static void on_ping_answered(GObject* view, GAsyncResult* result, gpointer self);
  void follow(WatchdogOrders orders);
  void schedule();

  WebKitWebView* view_;
  ContentWatchdog& watchdog_;
  std::function<void()> restart_;
  g_object_ptr<GtkInfoBar> bar_;
  g_object_ptr<GCancellable> pings_;  // cancelled with the watch, so that no answer outlives it
  guint timer_ = 0;
};

}  // namespace velkor::gtk
