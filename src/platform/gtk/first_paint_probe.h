#pragma once
// Bench builds only: prints "load-started", "load-committed", "load-finished" and then "first-paint" on
// standard output as the view gets there (first paint: the document's root drawn, when it has one, and
// painted), so a script can time a cold start from outside.

#include <webkit2/webkit2.h>

namespace velkor::gtk {

void report_first_paint(WebKitWebView* view);

}  // namespace velkor::gtk
