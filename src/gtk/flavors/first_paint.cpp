// Bench builds only: the shipped host, reporting every paint of its document and the not-responding bar.
#include "gtk/first_paint_probe.h"
#include "gtk/view_flavor.h"

namespace velkor::gtk {

bool view_controlled_by_automation() { return false; }

void attach_view_flavor(WebKitWebContext*, WebKitWebView* view) { report_first_paint(view); }

bool attach_relay_flavor(WebKitWebContext*, SoupSession*) { return true; }

void report_content_warning(bool shown) { report_milestone(shown ? "warning-shown" : "warning-hidden"); }

}  // namespace velkor::gtk
