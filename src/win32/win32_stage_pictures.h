#pragma once
// Stage pictures on Windows, taken when asked for from WebView2's capture of the view: saved as PNG through
// the system's save dialog (in the user's Pictures folder at first) or put on the clipboard.

#include <windows.h>

#include "portable/stage_pictures.h"
#include "win32/web_view.h"

namespace velkor::win32 {

class Win32StagePictures final : public StagePictures {
 public:
  Win32StagePictures(WebView& view, HWND window) : view_(view), window_(window) {}

  Win32StagePictures(const Win32StagePictures&) = delete;
  Win32StagePictures& operator=(const Win32StagePictures&) = delete;

  void save(StageRect area, std::string file_name, SaveDone done) override;
  void copy(StageRect area, CopyDone done) override;

 private:
  WebView& view_;
  HWND window_;
  bool saving_ = false;  // one save at a time
};

}  // namespace velkor::win32
