#pragma once
// Each executable links exactly one flavor: the shipped host a plain one, test and bench builds their own
// instruments (driving the window by WebDriver, reporting the first paint). No flavor changes behaviour
// the document can see, unless a test asks for it (a test certificate, the relay turned off for a baseline).

#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

namespace velkor::gtk {

// Whether the main web view is created for WebDriver control.
bool view_controlled_by_automation();

// Called once the main web view exists, before it loads the document.
void attach_view_flavor(WebKitWebContext* context, WebKitWebView* view);

// Called once with the session that relays the document's API requests; false turns the relay off, so that
// every request goes as it would without one (a bench's baseline).
bool attach_relay_flavor(WebKitWebContext* context, SoupSession* session);

// Called when the not-responding bar appears or goes.
void report_content_warning(bool shown);

}  // namespace velkor::gtk
