#pragma once
// A part of what the web view shows, as pixels: WebKit's snapshot of the visible region, the frames of
// other origins drawn into it exactly as on screen, cut to a rectangle of the document's viewport.

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <webkit2/webkit2.h>

#include <functional>

#include "gtk/g_object_ptr.h"
#include "lib/result.h"
#include "portable/stage_pictures.h"

namespace velkor::gtk {

using SnapshotDone = std::function<void(Result<g_object_ptr<GdkPixbuf>>)>;

// `area` is in CSS pixels; the picture has the device pixels that show it (page zoom and the screen's scale
// counted). Completes later; never once `cancellable` is cancelled.
void snapshot_area(WebKitWebView* view, StageRect area, GCancellable* cancellable, SnapshotDone done);

}  // namespace velkor::gtk
