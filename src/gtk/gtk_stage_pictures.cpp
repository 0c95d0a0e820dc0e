/*
 * Takes a picture of an area of the web view and saves it as a PNG or puts it on the clipboard.
 * Saving spans two steps: save() parks dialog, picture and callback in `open_`, and on_response()
 * takes them out, writes the file and answers. Copying is finished within its call.
 */
#include "gtk/gtk_stage_pictures.h"

#include <utility>

#include "gtk/web_view_picture.h"

namespace velkor::gtk {
namespace {

// The user's Pictures folder, or the home folder where there is none.
const char* default_folder() {
  // Null when no such folder is configured; a configured one may also have been deleted, hence the
  // directory test.
  const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  if (pictures && g_file_test(pictures, G_FILE_TEST_IS_DIR)) return pictures;
  return g_get_home_dir();
}

}  // namespace

GtkStagePictures::~GtkStagePictures() {
  if (!open_) return;
  g_signal_handlers_disconnect_by_data(open_->dialog.get(), this);
  gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(open_->dialog.get()));
}

// The picture is taken now, before the dialog covers anything.
void GtkStagePictures::save(StageRect area, std::string file_name, SaveDone done) {
  // Refused before `open_` is touched, so the save under way keeps its dialog and callback.
  if (open_) {
    done(Error{"a picture is being saved already"});
    return;
  }
  auto picture = picture_of_area(view_, area);
  if (!picture) {
    done(picture.error());
    return;
  }
  auto dialog =
      adopt(gtk_file_chooser_native_new("Save picture", window_, GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel"));
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog.get());
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_current_folder(chooser, default_folder());
  gtk_file_chooser_set_current_name(chooser, file_name.c_str());
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog.get()), TRUE);
  g_signal_connect(dialog.get(), "response", G_CALLBACK(on_response), this);
  open_.emplace(OpenDialog{std::move(dialog), std::move(picture).value(), std::move(done)});
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(open_->dialog.get()));
}

void GtkStagePictures::on_response(GtkNativeDialog*, int response, gpointer self) {
  auto& pictures = *static_cast<GtkStagePictures*>(self);
  // `open_` is emptied before `done` runs, so the callback may start the next save; the local
  // keeps dialog and picture alive until this method returns.
  OpenDialog open = std::move(*pictures.open_);
  pictures.open_.reset();
  g_signal_handlers_disconnect_by_data(open.dialog.get(), self);
  // Cancelling or closing the dialog is no error: the answer is a success without a path.
  if (response != GTK_RESPONSE_ACCEPT) {
    open.done(std::optional<std::string>());
    return;
  }
  text_ptr path(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(open.dialog.get())));
  if (!path) {
    open.done(Error{"the chosen place is not a local file"});
    return;
  }
  GError* failure = nullptr;
  if (!gdk_pixbuf_save(open.picture.get(), path.get(), "png", &failure, nullptr)) {
    error_ptr error(failure);
    open.done(Error{error->message});
    return;
  }
  // File names need not be UTF-8, so the answer carries a displayable form, which may differ from
  // the real path.
  text_ptr shown(g_filename_display_name(path.get()));
  open.done(std::optional<std::string>(shown.get()));
}

void GtkStagePictures::copy(StageRect area, CopyDone done) {
  auto picture = picture_of_area(view_, area);
  if (!picture) {
    done(picture.error());
    return;
  }
  gtk_clipboard_set_image(gtk_widget_get_clipboard(GTK_WIDGET(window_), GDK_SELECTION_CLIPBOARD),
                          picture.value().get());
  done(success());
}

}  // namespace velkor::gtk
