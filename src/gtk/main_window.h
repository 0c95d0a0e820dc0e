#pragma once
// The window `main` on GTK: a GTK window holding the WebKitGTK web view that shows the app's document, driven by
// the host driver, with everything the document may reach through it.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "gtk/content_watch.h"
#include "gtk/g_object_ptr.h"
#include "gtk/gtk_stage_pictures.h"
#include "gtk/gtk_window_operations.h"
#include "gtk/host_bridge.h"
#include "gtk/navigation_guard.h"
#include "gtk/secret_service_token_store.h"
#include "gtk/soup_http_client.h"
#include "gtk/window_state_keeper.h"
#include "lib/app_config.h"
#include "portable/host_driver.h"

namespace velkor::gtk {

class MainWindow final : public HostDriver {
 public:
  // Opens the window, shown and focused as the user left it last time, and starts loading the document, which
  // takes `first` when it is ready. `config` must outlive it.
  MainWindow(GtkApplication* application, const AppConfig& config, LaunchRequest first);

 private:
  void load_app_impl() override { guard_.load_app(); }
  void push_launch_impl(const std::string& launch) override { bridge_.push_launch(launch); }
  void push_tokens_changed_impl() override { bridge_.push_tokens_changed(); }
  void bring_to_front_impl() override { gtk_window_present(window_.get()); }
  void ping_impl() override { content_watch_.ping(); }
  bool stop_content_impl() override;
  void show_warning_impl(bool shown) override { content_watch_.show_warning(shown); }
  void set_timer_impl(std::optional<Moment> delay) override { content_watch_.set_timer(delay); }

  SoupHttpClient http_;
  g_object_ptr<WebKitWebContext> context_;
  g_object_ptr<WebKitUserContentManager> content_;
  g_object_ptr<WebKitWebView> view_;
  g_object_ptr<GtkWindow> window_;
  WindowStateKeeper state_keeper_;
  GtkWindowOperations window_operations_;
  SecretServiceTokenStore tokens_;
  GtkStagePictures pictures_;
  HostBridge bridge_;
  NavigationGuard guard_;
  ContentWatch content_watch_;
};

}  // namespace velkor::gtk
