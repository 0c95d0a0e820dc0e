// Test builds only: lets WebKit's WebDriver drive the main window (the web context listens on the inspector
// address WebKit reads from WEBKIT_INSPECTOR_SERVER), so end-to-end tests act on the real window, and says on
// standard output when the not-responding bar appears or goes, which WebDriver cannot see.
#include <cstdio>

#include "gtk/view_flavor.h"

namespace velkor::gtk {
namespace {

WebKitWebView* offer_main_view(WebKitAutomationSession*, gpointer view) { return WEBKIT_WEB_VIEW(view); }

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
  g_signal_connect(session, "create-web-view", G_CALLBACK(offer_main_view), view);
}

}  // namespace

bool view_controlled_by_automation() { return true; }

void attach_view_flavor(WebKitWebContext* context, WebKitWebView* view) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), view);
}

void report_content_warning(bool shown) {
  std::puts(shown ? "warning-shown" : "warning-hidden");
  std::fflush(stdout);
}

}  // namespace velkor::gtk
