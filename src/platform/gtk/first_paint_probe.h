#pragma once
// Bench builds only: prints "first-paint" on standard output once the view has painted its first page
// (the document's root drawn, when it has one), so a script can time a cold start from outside.

#include <webkit2/webkit2.h>

namespace velkor::gtk {

void report_first_paint(WebKitWebView* view);

}  // namespace velkor::gtk
