// The shipped host's flavor: nothing added.
#include "gtk/view_flavor.h"

namespace velkor::gtk {

bool view_controlled_by_automation() { return false; }

void attach_view_flavor(WebKitWebContext*, WebKitWebView*) {}

bool attach_relay_flavor(WebKitWebContext*, SoupSession*) { return true; }

void report_content_warning(bool) {}

}  // namespace velkor::gtk
