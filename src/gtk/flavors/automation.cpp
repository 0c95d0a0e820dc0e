// Test builds only: lets WebKit's WebDriver drive the main window (the web context listens on the inspector
// address WebKit reads from WEBKIT_INSPECTOR_SERVER), so end-to-end tests act on the real window, and says on
// standard output when the not-responding bar appears or goes, which WebDriver cannot see. A test may name its
// own certificate (VELKOR_TEST_CERTIFICATE, a PEM file, for the host VELKOR_TEST_CERTIFICATE_HOST), which then
// this build alone accepts, and may turn the relay off (VELKOR_TEST_RELAY=off) for a baseline.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "gtk/g_object_ptr.h"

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

bool attach_relay_flavor(WebKitWebContext* context, SoupSession* session) {
  const char* pem = std::getenv("VELKOR_TEST_CERTIFICATE");
  const char* host = std::getenv("VELKOR_TEST_CERTIFICATE_HOST");
  if (pem && host) {
    GError* raw_error = nullptr;
    auto certificate = adopt(g_tls_certificate_new_from_file(pem, &raw_error));
    auto database = certificate ? adopt(g_tls_file_database_new(pem, &raw_error)) : nullptr;
    error_ptr error(raw_error);
    if (error) {
      std::fprintf(stderr, "test certificate %s: %s\n", pem, error->message);
    } else {
      webkit_web_context_allow_tls_certificate_for_host(context, certificate.get(), host);
      g_object_set(session, "tls-database", database.get(), nullptr);
    }
  }
  const char* relay = std::getenv("VELKOR_TEST_RELAY");
  return !relay || std::string_view(relay) != "off";
}

void report_content_warning(bool shown) {
  std::puts(shown ? "warning-shown" : "warning-hidden");
  std::fflush(stdout);
}

}  // namespace velkor::gtk
