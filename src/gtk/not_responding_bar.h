#pragma once
// The bar above the web view that says the content has stopped answering. It is native: the document cannot
// draw while its process is busy.

#include <gtk/gtk.h>

#include "gtk/g_object_ptr.h"

namespace velkor::gtk {

// The responses of its buttons.
enum NotRespondingResponse : int { ChooseStop = 1, ChooseWait = 2 };

// Hidden at first; its buttons answer through the bar's "response" signal.
g_object_ptr<GtkInfoBar> create_not_responding_bar();

}  // namespace velkor::gtk
