/*
 * Restores a window's size, position and maximised state from a JSON file and writes them back
 * when the window is closed. Between the two, GTK's signals keep the state in memory current, but
 * size and position are taken only while the window rests, so maximising it does not overwrite the
 * size to return to. The handlers hold a plain pointer to the keeper, so the window must still
 * exist when the destructor disconnects them.
 */
#include "gtk/window_state_keeper.h"

#include <gdk/gdkx.h>

#include <vector>

#include "gtk/g_object_ptr.h"
#include "posix/small_file.h"

namespace velkor::gtk {
namespace {

constexpr const char* state_file = "window-state.json";

bool desktop_tells_positions() { return GDK_IS_X11_DISPLAY(gdk_display_get_default()); }

std::vector<ScreenArea> monitors() {
  GdkDisplay* display = gdk_display_get_default();
  std::vector<ScreenArea> areas;
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
    GdkRectangle geometry;
    gdk_monitor_get_geometry(gdk_display_get_monitor(display, i), &geometry);
    areas.push_back({geometry.x, geometry.y, geometry.width, geometry.height});
  }
  return areas;
}

}  // namespace

WindowStateKeeper::WindowStateKeeper(GtkWindow* window, const AppIdentity& identity, const WindowConfig& defaults)
    : window_(window), state_{defaults.width, defaults.height, std::nullopt, false} {
  // The identifier is a string_view, which need not end in a null character, while
  // g_build_filename takes C strings.
  std::string folder(identity.identifier);
  text_ptr path(g_build_filename(g_get_user_config_dir(), folder.c_str(), state_file, nullptr));
  path_ = path.get();
  // Runs before the handlers are connected, so they start from the restored state and not from the
  // defaults.
  restore();
  g_signal_connect(window_, "size-allocate", G_CALLBACK(on_size_allocate), this);
  g_signal_connect(window_, "configure-event", G_CALLBACK(on_configure), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
}

WindowStateKeeper::~WindowStateKeeper() { g_signal_handlers_disconnect_by_data(window_, this); }

void WindowStateKeeper::restore() {
  // Whatever is in the file's place must not hold up the start: a FIFO, a link to a device, a huge file.
  if (auto text = read_small_file(path_, max_window_state_bytes)) state_ = read_window_state(*text, state_);
  std::vector<ScreenArea> areas = monitors();
  state_ = on_screen(state_, areas);
  // Without X11 a position read from the file is dropped here, and on_configure records no new
  // one.
  if (!desktop_tells_positions()) state_.position.reset();

  gtk_window_set_default_size(window_, state_.width, state_.height);
  if (state_.position) gtk_window_move(window_, state_.position->x, state_.position->y);
  if (state_.maximized) gtk_window_maximize(window_);
}

bool WindowStateKeeper::resting() const {
  GdkWindow* shown = gtk_widget_get_window(GTK_WIDGET(window_));
  // Before the window is realised it has no GdkWindow; counting that as not resting keeps early
  // allocations from replacing the restored size.
  if (!shown) return false;
  constexpr auto placed_by_desktop =
      GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN | GDK_WINDOW_STATE_TILED | GDK_WINDOW_STATE_ICONIFIED;
  return (gdk_window_get_state(shown) & placed_by_desktop) == 0;
}

void WindowStateKeeper::on_size_allocate(GtkWidget*, GdkRectangle*, gpointer self) {
  auto& keeper = *static_cast<WindowStateKeeper*>(self);
  // Asks the window for its size instead of using the allocation, which can include client-side
  // decorations; this is the size that gtk_window_set_default_size takes back.
  if (keeper.resting()) gtk_window_get_size(keeper.window_, &keeper.state_.width, &keeper.state_.height);
}

gboolean WindowStateKeeper::on_configure(GtkWidget*, GdkEventConfigure*, gpointer self) {
  auto& keeper = *static_cast<WindowStateKeeper*>(self);
  if (keeper.resting() && desktop_tells_positions()) {
    WindowPosition position;
    gtk_window_get_position(keeper.window_, &position.x, &position.y);
    keeper.state_.position = position;
  }
  return FALSE;
}

gboolean WindowStateKeeper::on_delete(GtkWidget*, GdkEvent*, gpointer self) {
  auto& keeper = *static_cast<WindowStateKeeper*>(self);
  // Read only on closing, apart from the size: a window of 800 × 600 closed while maximised keeps
  // 800 × 600 and the maximised flag, so unmaximising after the next start has a size to go back
  // to.
  keeper.state_.maximized = gtk_window_is_maximized(keeper.window_);
  keeper.save();
  // FALSE lets GTK go on with its default handling, which destroys the window; TRUE would keep it
  // open.
  return FALSE;
}

// Quietly: a window state that cannot be kept is not worth a word.
void WindowStateKeeper::save() const {
  text_ptr folder(g_path_get_dirname(path_.c_str()));
  if (g_mkdir_with_parents(folder.get(), 0700) != 0) return;
  std::string text = write_window_state(state_);
  // GLib writes a temporary file and renames it over the old one, so a write that fails midway
  // leaves the earlier state readable.
  g_file_set_contents(path_.c_str(), text.c_str(), static_cast<gssize>(text.size()), nullptr);
}

}  // namespace velkor::gtk
