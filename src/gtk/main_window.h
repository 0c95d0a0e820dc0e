#pragma once
// The window `main`: a GTK window holding the web view that shows the app's document, with everything
// the document may reach through it.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "gtk/g_object_ptr.h"
#include "gtk/gtk_window_operations.h"
#include "gtk/host_bridge.h"
#include "gtk/navigation_guard.h"
#include "lib/app_config.h"
#include "portable/bridge_dispatcher.h"
#include "secrets/secret_service_token_store.h"

namespace velkor::gtk {

class MainWindow {
 public:
  // Opens the window, shown and focused, and starts loading the document. `config` must outlive it.
  MainWindow(GtkApplication* application, const AppConfig& config);

  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

 private:
  g_object_ptr<WebKitWebContext> context_;
  g_object_ptr<WebKitUserContentManager> content_;
  g_object_ptr<WebKitWebView> view_;
  g_object_ptr<GtkWindow> window_;
  GtkWindowOperations window_operations_;
  SecretServiceTokenStore tokens_;
  BridgeDispatcher dispatcher_;
  HostBridge bridge_;
  NavigationGuard guard_;
};

}  // namespace velkor::gtk
