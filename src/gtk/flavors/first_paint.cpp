// Bench builds only: the shipped host, reporting its first paint.
#include "gtk/first_paint_probe.h"
#include "gtk/view_flavor.h"

namespace velkor::gtk {

bool view_controlled_by_automation() { return false; }

void attach_view_flavor(WebKitWebContext*, WebKitWebView* view) { report_first_paint(view); }

}  // namespace velkor::gtk
