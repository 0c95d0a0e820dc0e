#pragma once
// Stage pictures on the GTK desktop: saved as PNG through GTK's file chooser (in the user's Pictures folder
// at first) or put on the clipboard as an image.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "gtk/g_object_ptr.h"
#include "portable/stage_pictures.h"

namespace velkor::gtk {

class GtkStagePictures final : public StagePictures {
 public:
  GtkStagePictures(WebKitWebView* view, GtkWindow* window);
  // Snapshots still running are cancelled and an open dialog goes, all without answers: the document goes too.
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

  void ask_where(g_object_ptr<GdkPixbuf> picture, const std::string& file_name, SaveDone done);
  static void on_response(GtkNativeDialog* dialog, int response, gpointer self);
  void close_dialog();

  WebKitWebView* view_;
  GtkWindow* window_;
  g_object_ptr<GCancellable> cancellable_;
  bool saving_ = false;  // from the snapshot until the dialog closes: one save at a time
  std::optional<OpenDialog> open_;
};

}  // namespace velkor::gtk
