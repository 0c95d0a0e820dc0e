#pragma once
// The window `main`: a GTK window holding the web view that shows the app's document, with everything
// the document may reach through it.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "gtk/content_watch.h"
#include "gtk/g_object_ptr.h"
#include "gtk/gtk_stage_pictures.h"
#include "gtk/gtk_window_operations.h"
#include "gtk/host_bridge.h"
#include "gtk/navigation_guard.h"
#include "gtk/window_state_keeper.h"
#include "lib/app_config.h"
#include "portable/bridge_dispatcher.h"
#include "portable/content_watchdog.h"
#include "portable/launch_queue.h"
#include "secrets/secret_service_token_store.h"

namespace velkor::gtk {

class MainWindow {
 public:
  // Opens the window, shown and focused as the user left it last time, and starts loading the document, which
  // takes `start` when it is ready. `config` must outlive it.
  MainWindow(GtkApplication* application, const AppConfig& config, LaunchRequest start);

  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // A later start of the program: its request goes to the document, and the window comes to the front.
  void launch(LaunchRequest later);

 private:
  g_object_ptr<WebKitWebContext> context_;
  g_object_ptr<WebKitUserContentManager> content_;
  g_object_ptr<WebKitWebView> view_;
  g_object_ptr<GtkWindow> window_;
  WindowStateKeeper state_keeper_;
  GtkWindowOperations window_operations_;
  SecretServiceTokenStore tokens_;
  GtkStagePictures pictures_;
  LaunchQueue launches_;
  ContentWatchdog watchdog_;
  BridgeDispatcher dispatcher_;
  HostBridge bridge_;
  NavigationGuard guard_;
  ContentWatch content_watch_;
};

}  // namespace velkor::gtk
