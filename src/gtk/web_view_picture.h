#pragma once
// A part of what the web view shows, as pixels: the view's own drawing of its last presented frame, so 3D
// transforms and the frames of other origins come out exactly as on screen.

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <webkit2/webkit2.h>

#include "common/error_or.h"
#include "gtk/g_object_ptr.h"
#include "portable/stage_pictures.h"

namespace velkor::gtk {

// `area` is in CSS pixels of the viewport; the picture has the device pixels that show it (page zoom and the
// screen's scale counted), cut to the view.
ErrorOr<g_object_ptr<GdkPixbuf>> picture_of_area(WebKitWebView* view, StageRect area);

}  // namespace velkor::gtk
