#include <gtk/gtk.h>

#include <memory>
#include <string>

#include "gtk/g_object_ptr.h"
#include "gtk/main_window.h"
#include "portable/window_shell.h"

namespace velkor {
namespace {

struct Shell {
  const AppConfig& config;
  std::unique_ptr<gtk::MainWindow> window;
};

void activate(GtkApplication* application, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  if (!shell.window) shell.window = std::make_unique<gtk::MainWindow>(application, shell.config);
}

}  // namespace

Status run_window_shell(const AppConfig& config) {
  std::string identifier(config.identity.identifier);
  std::string product(config.identity.product_name);
  // The desktop matches the window to its .desktop file and icon by these names.
  g_set_prgname(identifier.c_str());
  g_set_application_name(product.c_str());
  if (!gtk_init_check(nullptr, nullptr)) return Error{"cannot open the display"};
  gdk_set_program_class(identifier.c_str());  // after GTK's start-up, which derives its own

  // Not unique: a second start opens a second window, as on the other desktops.
  auto application = gtk::adopt(gtk_application_new(identifier.c_str(), G_APPLICATION_NON_UNIQUE));
  Shell shell{config, nullptr};
  g_signal_connect(application.get(), "activate", G_CALLBACK(activate), &shell);
  int status = g_application_run(G_APPLICATION(application.get()), 0, nullptr);
  shell.window.reset();
  if (status != 0) return Error{"the application ended with status " + std::to_string(status)};
  return success();
}

}  // namespace velkor
