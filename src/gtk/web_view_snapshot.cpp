/*
 * Takes a picture of the web view's visible region asynchronously and cuts one rectangle out of
 * it. The area, the zoom at the time of the request and the callback travel through WebKit as one
 * heap object, which the completion handler takes back. That handler scales the area to device
 * pixels, copies them into a pixbuf and passes the picture or an error to the callback.
 */
#include "gtk/web_view_snapshot.h"

#include <gdk/gdk.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace velkor::gtk {
namespace {

using surface_ptr = std::unique_ptr<cairo_surface_t, ReleaseWith<cairo_surface_destroy>>;

struct PendingSnapshot {
  StageRect area;
  double zoom;
  SnapshotDone done;
};

// Rounds to the nearest device pixel and keeps it inside the image: 10.4 CSS pixels at scale 2
// give 21, and a negative place gives 0.
int pixel(double css, double scale, int limit) {
  return std::clamp(static_cast<int>(std::lround(css * scale)), 0, limit);
}

Result<g_object_ptr<GdkPixbuf>> cut(cairo_surface_t* snapshot, StageRect area, double zoom) {
  if (cairo_surface_get_type(snapshot) != CAIRO_SURFACE_TYPE_IMAGE) return Error{"the snapshot holds no pixels"};
  double scale_x = 1, scale_y = 1;
  cairo_surface_get_device_scale(snapshot, &scale_x, &scale_y);
  int width = cairo_image_surface_get_width(snapshot);
  int height = cairo_image_surface_get_height(snapshot);
  // Zoom and device scale multiply: at zoom 1.5 on a screen of scale 2, an area at x 10 and 20
  // wide spans pixels 30 to 90.
  int left = pixel(area.x, zoom * scale_x, width);
  int top = pixel(area.y, zoom * scale_y, height);
  int right = pixel(area.x + area.width, zoom * scale_x, width);
  int bottom = pixel(area.y + area.height, zoom * scale_y, height);
  // An area wholly outside has both edges clamped to the same border, and one too thin rounds to
  // nothing; both end here.
  if (right <= left || bottom <= top) return Error{"the rectangle lies outside the view"};
  // Read in device pixels, one for one.
  cairo_surface_set_device_scale(snapshot, 1, 1);
  GdkPixbuf* picture = gdk_pixbuf_get_from_surface(snapshot, left, top, right - left, bottom - top);
  if (!picture) return Error{"the snapshot could not be read"};
  return adopt(picture);
}

void on_snapshot(GObject* view, GAsyncResult* result, gpointer data) {
  // Takes back the object that snapshot_area released, so every return below frees it, the silent
  // one after a cancellation included.
  std::unique_ptr<PendingSnapshot> pending(static_cast<PendingSnapshot*>(data));
  GError* failure = nullptr;
  surface_ptr snapshot(webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(view), result, &failure));
  error_ptr error(failure);
  if (error && g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
  if (!snapshot) {
    pending->done(Error{error ? error->message : "the web view gave no snapshot"});
    return;
  }
  pending->done(cut(snapshot.get(), pending->area, pending->zoom));
}

}  // namespace

void snapshot_area(WebKitWebView* view, StageRect area, GCancellable* cancellable, SnapshotDone done) {
  auto pending =
      std::make_unique<PendingSnapshot>(PendingSnapshot{area, webkit_web_view_get_zoom_level(view), std::move(done)});
  webkit_web_view_get_snapshot(view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, cancellable,
                               on_snapshot, pending.release());
}

}  // namespace velkor::gtk
