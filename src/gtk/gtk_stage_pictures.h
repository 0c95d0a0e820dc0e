#pragma once
// Stage pictures on the GTK desktop, taken when asked for: saved as PNG through GTK's file chooser (in the
// user's Pictures folder at first) or put on the clipboard as an image.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <optional>
#include <string>

#include "gtk/g_object_ptr.h"
#include "portable/stage_pictures.h"

namespace velkor::gtk {

class GtkStagePictures final : public StagePictures {
 public:
  GtkStagePictures(WebKitWebView* view, GtkWindow* window) : view_(view), window_(window) {}
  // An open dialog goes without an answer: the document goes too.
  ~GtkStagePictures() override;

  GtkStagePictures(const GtkStagePictures&) = delete;
  GtkStagePictures& operator=(const GtkStagePictures&) = delete;

  void save(StageRect area, std::string file_name, SaveDone done) override;
  void copy(StageRect area, CopyDone done) override;

 private:
  struct OpenDialog {
    g_object_ptr<GtkFileChooserNative> dialog;
    g_object_ptr<GdkPixbuf> picture;
    SaveDone done;
  };

  static void on_response(GtkNativeDialog* dialog, int response, gpointer self);

  WebKitWebView* view_;
  GtkWindow* window_;
  std::optional<OpenDialog> open_;  // one save at a time
};

}  // namespace velkor::gtk
