#pragma once
// The window comes back as the user left it: its size, its position where the desktop tells positions (X11),
// and its maximised state, kept in the user's config folder under the application's identifier. A missing or
// unreadable file, or anything but a small regular file in its place, gives the configured size.

#include <gtk/gtk.h>

#include <string>

#include "lib/app_config.h"
#include "portable/window_state.h"

namespace velkor::gtk {

class WindowStateKeeper {
 public:
  // Restores the kept state on `window`, which is not shown yet, and keeps it again when the window is closed.
  WindowStateKeeper(GtkWindow* window, const AppIdentity& identity, const WindowConfig& defaults);
  ~WindowStateKeeper();

  WindowStateKeeper(const WindowStateKeeper&) = delete;
  WindowStateKeeper& operator=(const WindowStateKeeper&) = delete;

 private:
  void restore();
  void save() const;
  bool resting() const;  // neither maximised, nor full screen, nor tiled: its size and place are the user's
  static void on_size_allocate(GtkWidget* widget, GdkRectangle* allocation, gpointer self);
  static gboolean on_configure(GtkWidget* widget, GdkEventConfigure* event, gpointer self);
  static gboolean on_delete(GtkWidget* widget, GdkEvent* event, gpointer self);

  GtkWindow* window_;
  std::string path_;
  WindowState state_;
};

}  // namespace velkor::gtk
