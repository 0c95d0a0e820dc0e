#pragma once

#include <webkit2/webkit2.h>

#include "gtk/g_object_ptr.h"
#include "lib/app_identity.h"

namespace velkor::gtk {

// A web context whose website data (local storage among it) persists between runs in the user's data
// directory, under the application's identifier, and whose web processes are stopped at the content memory
// limit.
g_object_ptr<WebKitWebContext> create_persistent_web_context(const AppIdentity& identity);

}  // namespace velkor::gtk
