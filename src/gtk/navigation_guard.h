#pragma once
// Keeps the window on the app's document: refuses top-frame navigations away from its origin (and brings the
// document back should one that WebKit does not ask about commit, such as about:blank), keeps the app's
// document out of every inner frame (when a navigation starts and again when its response arrives, the first
// point where WebKit tells the top frame apart), never opens a window of its own (web addresses the user
// clicked go to the system browser), refuses downloads and device permissions.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

#include "lib/app_config.h"
#include "portable/navigation_rule.h"

namespace velkor::gtk {

class NavigationGuard {
 public:
  NavigationGuard(WebKitWebContext* context, WebKitWebView* view, GtkWindow* window, const ContentSource& content);
  ~NavigationGuard();

  NavigationGuard(const NavigationGuard&) = delete;
  NavigationGuard& operator=(const NavigationGuard&) = delete;

  // Loads the app's document into the window; the only load of it that does not come from the top frame.
  void load_app();

 private:
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer self);
  // window.open asks for a web view to create; links with a target ask for a policy decision first.
  static GtkWidget* on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer self);
  void open_elsewhere(WebKitNavigationAction* action);
  void decide_navigation(WebKitNavigationPolicyDecision* decision);
  void decide_response(WebKitResponsePolicyDecision* decision);
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);

  WebKitWebContext* context_;
  WebKitWebView* view_;
  GtkWindow* window_;
  Origin app_origin_;
  std::string start_url_;
  HostLoadMark host_load_;
};

}  // namespace velkor::gtk
