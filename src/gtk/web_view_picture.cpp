#include "gtk/web_view_picture.h"

#include <gtk/gtk.h>

#include <memory>

#include "portable/picture_crop.h"

namespace velkor::gtk {
namespace {

using surface_ptr = std::unique_ptr<cairo_surface_t, ReleaseWith<cairo_surface_destroy>>;
using cairo_ptr = std::unique_ptr<cairo_t, ReleaseWith<cairo_destroy>>;

}  // namespace

// WebKit's own snapshot (webkit_web_view_get_snapshot) paints the page again without its compositor: a turned
// slab then shows its back face, mirrored, over the front. The widget's drawing is what the screen shows.
ErrorOr<g_object_ptr<GdkPixbuf>> picture_of_area(WebKitWebView* view, StageRect area) {
  GtkWidget* widget = GTK_WIDGET(view);
  if (!gtk_widget_is_drawable(widget)) return Error{"the view is not shown"};
  int scale = gtk_widget_get_scale_factor(widget);
  int width = gtk_widget_get_allocated_width(widget) * scale;
  int height = gtk_widget_get_allocated_height(widget) * scale;
  surface_ptr drawn(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  cairo_surface_set_device_scale(drawn.get(), scale, scale);
  gtk_widget_draw(widget, cairo_ptr(cairo_create(drawn.get())).get());
  cairo_surface_flush(drawn.get());

  auto crop = picture_crop(area, webkit_web_view_get_zoom_level(view) * scale, width, height);
  if (!crop) return Error{"the rectangle lies outside the view"};
  // Read in device pixels, one for one.
  cairo_surface_set_device_scale(drawn.get(), 1, 1);
  GdkPixbuf* picture = gdk_pixbuf_get_from_surface(drawn.get(), crop->left, crop->top, crop->width, crop->height);
  if (!picture) return Error{"the view's drawing could not be read"};
  return adopt(picture);
}

}  // namespace velkor::gtk
