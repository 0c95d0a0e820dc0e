#pragma once
// Bench builds only: prints "load-started", "load-committed", "load-finished", "document-drawn" (the
// document's root holds content, when it has a root) and "first-paint" (that content painted) on standard
// output as the view gets there, so a script can time a cold start from outside.

#include <webkit2/webkit2.h>

namespace velkor::gtk {

void report_first_paint(WebKitWebView* view);

}  // namespace velkor::gtk
