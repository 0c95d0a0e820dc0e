#pragma once
// Keeps the web view on the app's document, deciding as the Linux host does by the shared rules: the top frame
// shows only the app's origin, a frame never does, no window of its own opens (web addresses the user clicked
// go to the system browser), downloads and device permissions are refused.

#include <windows.h>

#include <WebView2.h>

#include <string>

#include "common/web_origin.h"
#include "portable/navigation_rule.h"

namespace velkor::win32 {

class NavigationGuard {
 public:
  NavigationGuard(Origin app_origin, std::string start_url)
      : app_origin_(std::move(app_origin)), start_url_(std::move(start_url)) {}

  // Registers the guard's handlers; `view` must outlive neither.
  void attach(ICoreWebView2* view);
  // The host's own load of the app's document.
  void load_app(ICoreWebView2* view);

 private:
  HRESULT decide_top(ICoreWebView2NavigationStartingEventArgs* args);

  Origin app_origin_;
  std::string start_url_;
  HostLoadMark host_load_;
};

}  // namespace velkor::win32
