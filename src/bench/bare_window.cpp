// Bench baseline: the least a WebKitGTK window of ours can be, showing a blank page from the same custom
// scheme as the host, and reporting its first paint the same way.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstring>

#include "gtk/first_paint_probe.h"
#include "gtk/g_object_ptr.h"

namespace {

constexpr const char* blank_page = "<!doctype html><html><head><meta charset=\"utf-8\"></head><body></body></html>";

void serve_blank(WebKitURISchemeRequest* request, gpointer) {
  auto stream = velkor::gtk::adopt(
      g_memory_input_stream_new_from_data(blank_page, static_cast<gssize>(std::strlen(blank_page)), nullptr));
  webkit_uri_scheme_request_finish(request, stream.get(), static_cast<gint64>(std::strlen(blank_page)), "text/html");
}

}  // namespace

int main() {
  if (!gtk_init_check(nullptr, nullptr)) return 1;
  WebKitWebContext* context = webkit_web_context_get_default();
  webkit_web_context_register_uri_scheme(context, "velkor", serve_blank, nullptr, nullptr);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 800, 600);
  GtkWidget* view = webkit_web_view_new_with_context(context);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  velkor::gtk::report_first_paint(WEBKIT_WEB_VIEW(view));
  gtk_widget_show_all(window);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "velkor://app/index.html");
  gtk_main();
  return 0;
}
