/*
 * Builds the application's window, a web view below a warning bar, and hands its helpers to the
 * host driver it derives from. The constructor works in a fixed order: the context and the view,
 * the helpers built on them, the layout, and start() last. From then on the driver acts on the
 * window through the overrides in the header, which pass each call on to a helper or to the window
 * itself.
 */
#include "gtk/main_window.h"

#include <string>

#include "gtk/asset_scheme.h"
#include "gtk/view_flavor.h"
#include "gtk/web_context.h"

namespace velkor::gtk {
namespace {

// Without the asset store no scheme is registered, and `relay` is dropped unused.
g_object_ptr<WebKitWebContext> web_context_for(const AppConfig& config, RelayHandler relay) {
  auto context = create_persistent_web_context(config.identity);
  if (config.content.from_asset_store) {
    register_asset_scheme(context.get(), config.assets, asset_scheme, asset_host, std::move(relay));
  }
  return context;
}

g_object_ptr<WebKitWebView> create_web_view(WebKitWebContext* context, WebKitUserContentManager* content) {
  // The context, content manager and automation flag can only be given at construction, so they go
  // to g_object_new instead of setters.
  auto* view = g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content,
                            "is-controlled-by-automation", view_controlled_by_automation(), nullptr);
  return retain(WEBKIT_WEB_VIEW(view));
}

g_object_ptr<GtkWindow> create_window(GtkApplication* application, const AppConfig& config) {
  GtkWidget* widget = gtk_application_window_new(application);
  auto window = retain(GTK_WINDOW(widget));
  std::string title(config.window.title);
  gtk_window_set_title(window.get(), title.c_str());
  gtk_window_set_resizable(window.get(), TRUE);

  const WindowIcon& icon = config.icon;
  // The bytes are not copied: the icon's pixels must outlive the pixbuf. Rows are unpadded RGBA,
  // so a 32 pixel wide icon has a stride of 32 * 4 = 128 bytes.
  bytes_ptr pixels(g_bytes_new_static(icon.rgba.data(), icon.rgba.size()));
  auto pixbuf = adopt(
      gdk_pixbuf_new_from_bytes(pixels.get(), GDK_COLORSPACE_RGB, TRUE, 8, icon.width, icon.height, icon.width * 4));
  gtk_window_set_icon(window.get(), pixbuf.get());
  return window;
}

}  // namespace

MainWindow::MainWindow(GtkApplication* application, const AppConfig& config, LaunchRequest first)
    : HostDriver(config.permissions, config.content.origin, std::move(first)),
      context_(web_context_for(
          config, [this](const RelayCall& call, ApiRelay::Answer answer) { relay(call, std::move(answer)); })),
      content_(adopt(webkit_user_content_manager_new())),
      view_(create_web_view(context_.get(), content_.get())),
      window_(create_window(application, config)),
      state_keeper_(window_.get(), config.identity, config.window),
      window_operations_(window_.get()),
      pictures_(view_.get(), window_.get()),
      bridge_(content_.get(), view_.get(), config.content.origin, *this),
      guard_(context_.get(), view_.get(), window_.get(), config.content),
      content_watch_(view_.get(), *this) {
  attach_view_flavor(context_.get(), view_.get());
  GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_pack_start(GTK_BOX(column), content_watch_.bar(), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(column), GTK_WIDGET(view_.get()), TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(window_.get()), column);
  gtk_widget_show_all(GTK_WIDGET(window_.get()));
  gtk_window_present(window_.get());
  bool relaying = attach_relay_flavor(context_.get(), http_.session());
  // Comes last because it hands out references to members and relies on the overrides of this
  // class; a null client means no relaying.
  start({window_operations_, tokens_, pictures_, relaying ? &http_ : nullptr});
}

// WebKit ends the process at once.
bool MainWindow::stop_content_impl() {
  content_watch_.stop();
  return true;
}

}  // namespace velkor::gtk
