/*
 * Takes pictures of a part of the web view and saves them as files or puts them on the clipboard.
 * Both start with an asynchronous capture that is cropped when it arrives. A save then leaves the
 * capture's callback, asks for a path and writes the file, with one flag held from the request
 * until the dialog has closed. The callbacks keep a pointer to this object, so it must outlive a
 * capture or save under way.
 */
#include "win32/win32_stage_pictures.h"

#include <shlobj.h>
#include <shobjidl.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "win32/call_soon.h"
#include "win32/clipboard_picture.h"
#include "win32/com_ptr.h"
#include "win32/png_picture.h"
#include "win32/wide_text.h"

namespace velkor::win32 {
namespace {

using Picture = ErrorOr<std::vector<unsigned char>>;

// The capture completes later; the picture is cut from it then.
void take_picture(WebView& view, StageRect area, std::function<void(Picture)> done) {
  view.capture([area, done = std::move(done)](ErrorOr<Capture> taken) {
    if (!taken) {
      done(taken.error());
      return;
    }
    done(cropped_png(taken.value().png.get(), area, taken.value().scale));
  });
}

// The chosen path; none when the user cancelled.
ErrorOr<std::optional<std::wstring>> ask_where(HWND owner, const std::string& file_name) {
  ComPtr<IFileSaveDialog> dialog;
  HRESULT result = CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileSaveDialog,
                                    reinterpret_cast<void**>(dialog.put()));
  if (FAILED(result)) return Error{"the save dialog is not available"};
  const COMDLG_FILTERSPEC types[] = {{L"PNG picture", L"*.png"}};
  dialog->SetFileTypes(1, types);
  // Added when the user types a name without an extension, so "tower" becomes "tower.png".
  dialog->SetDefaultExtension(L"png");
  dialog->SetTitle(L"Save picture");
  dialog->SetFileName(wide_from_utf8(file_name).c_str());
  FILEOPENDIALOGOPTIONS options = 0;
  dialog->GetOptions(&options);
  // Added to the dialog's own defaults. FOS_FORCEFILESYSTEM keeps the choice to items with a file
  // path, which is asked for below.
  dialog->SetOptions(options | FOS_OVERWRITEPROMPT | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
  ComPtr<IShellItem> pictures;
  if (SUCCEEDED(SHGetKnownFolderItem(FOLDERID_Pictures, KF_FLAG_DEFAULT, nullptr, IID_IShellItem,
                                     reinterpret_cast<void**>(pictures.put())))) {
    // A default folder counts only until the dialog has a recently used one to open in.
    dialog->SetDefaultFolder(pictures.get());
  }
  result = dialog->Show(owner);
  // Cancelling arrives as a failure code, so it must be told apart before the general check for
  // failure.
  if (result == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return std::optional<std::wstring>();
  ComPtr<IShellItem> chosen;
  if (FAILED(result) || FAILED(dialog->GetResult(chosen.put()))) return Error{"the save dialog failed"};
  LPWSTR path = nullptr;
  if (FAILED(chosen->GetDisplayName(SIGDN_FILESYSPATH, &path))) return Error{"the chosen place is not a local file"};
  std::wstring kept(path);
  CoTaskMemFree(path);
  return std::optional<std::wstring>(kept);
}

Status write_file(const std::wstring& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // A stream's failure sticks, so this one test covers opening, writing and the flush done by
  // close.
  if (!out) return Error{"the picture could not be written to " + utf8_from_wide(path)};
  return success();
}

}  // namespace

void Win32StagePictures::save(StageRect area, std::string file_name, SaveDone done) {
  if (saving_) {
    done(Error{"a picture is being saved already"});
    return;
  }
  saving_ = true;
  take_picture(view_, area, [this, file_name = std::move(file_name), done = std::move(done)](Picture picture) {
    if (!picture) {
      saving_ = false;
      done(picture.error());
      return;
    }
    // The dialog runs its own loop: not inside WebView2's callback.
    call_soon([this, file_name, done, png = std::move(picture).value()] {
      auto where = ask_where(window_, file_name);
      // Cleared before `done` runs, so that `done` may start another save.
      saving_ = false;
      if (!where) return done(where.error());
      // An empty path reports a cancelled save, which is not an error.
      if (!where.value()) return done(std::optional<std::string>());
      Status written = write_file(*where.value(), png);
      if (!written) return done(written.error());
      done(std::optional<std::string>(utf8_from_wide(*where.value())));
    });
  });
}

void Win32StagePictures::copy(StageRect area, CopyDone done) {
  // A copy neither tests nor sets `saving_`, so it can run while a save is under way.
  take_picture(view_, area, [this, done = std::move(done)](Picture picture) {
    if (!picture) return done(picture.error());
    done(copy_picture_to_clipboard(window_, picture.value()));
  });
}

}  // namespace velkor::win32
