#pragma once
// Bench builds only: prints "load-started", "load-committed", "load-finished", "document-drawn" (the
// document's root holds content, when it has a root) and "first-paint" (that content painted) on standard
// output as the view gets there, for the start and for every load after it, so a script can time a cold
// start and a restart from outside.

#include <webkit2/webkit2.h>

namespace velkor::gtk {

void report_first_paint(WebKitWebView* view);

// One line on standard output, at once.
void report_milestone(const char* line);

}  // namespace velkor::gtk
