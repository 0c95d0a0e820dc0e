// Bench baseline: the least a WebKitGTK window of ours can be, showing the files of the folder named on the
// command line (the bench's static copy of the built page) from the same custom scheme as the host, and
// reporting its first paint the same way. It paints as the host does (gtk/painting_mode.h).

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

#include "assets/content_type.h"
#include "gtk/first_paint_probe.h"
#include "gtk/g_object_ptr.h"
#include "gtk/painting_mode.h"

namespace {

void serve_file(WebKitURISchemeRequest* request, gpointer folder) {
  std::string path = webkit_uri_scheme_request_get_path(request);
  if (path.empty() || path == "/") path = "/index.html";
  std::string file = static_cast<const char*>(folder) + path;
  gchar* contents = nullptr;
  gsize size = 0;
  GError* error = nullptr;
  if (!g_file_get_contents(file.c_str(), &contents, &size, &error)) {
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  auto stream = velkor::gtk::adopt(g_memory_input_stream_new_from_data(contents, static_cast<gssize>(size), g_free));
  std::string type(velkor::assets::content_type_for(path));
  webkit_uri_scheme_request_finish(request, stream.get(), static_cast<gint64>(size), type.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    g_printerr("usage: velkor-bench-bare-window <folder to show>\n");
    return 2;
  }
  velkor::gtk::choose_painting_mode();
  if (!gtk_init_check(nullptr, nullptr)) return 1;
  WebKitWebContext* context = webkit_web_context_get_default();
  webkit_web_context_register_uri_scheme(context, "velkor", serve_file, argv[1], nullptr);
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
