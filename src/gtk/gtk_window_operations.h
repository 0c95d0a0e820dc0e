/*
 * Passes window requests straight to a GtkWindow that it does not own and that must outlive it.
 */
#pragma once

#include <gtk/gtk.h>

#include "portable/window_operations.h"

namespace velkor::gtk {

class GtkWindowOperations final : public WindowOperations {
 public:
  explicit GtkWindowOperations(GtkWindow* window) : window_(window) {}

  void minimize() override { gtk_window_iconify(window_); }
  // GTK's last known state, which may lag behind a maximize() just requested.
  bool is_maximized() const override { return gtk_window_is_maximized(window_); }
  void maximize() override { gtk_window_maximize(window_); }
  void unmaximize() override { gtk_window_unmaximize(window_); }

 private:
  GtkWindow* window_;
};

}  // namespace velkor::gtk
