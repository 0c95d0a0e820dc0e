#pragma once
// The bar above the web view that says the content has stopped answering, with its "Stop it" and "Wait"
// buttons. It is native: the document cannot draw while its process is busy.

#include <windows.h>

#include <functional>

#include "portable/not_responding_choice.h"

namespace velkor::win32 {

class NotRespondingBar {
 public:
  // Hidden at first, a child of `parent`.
  NotRespondingBar(HWND parent, std::function<void(NotRespondingChoice)> chosen);
  ~NotRespondingBar();

  NotRespondingBar(const NotRespondingBar&) = delete;
  NotRespondingBar& operator=(const NotRespondingBar&) = delete;

  void show(bool shown);
  // Alt and `key` pressed where the bar's own buttons do not hear it (in the web view): presses the button whose
  // letter it is, while the bar shows. True when it did.
  bool press(UINT key);
  bool shown() const;
  // Its height in the parent's pixels while shown, else 0.
  int height() const;
  // Across the top of `client`.
  void place(const RECT& client);

  HWND handle() const { return bar_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  std::function<void(NotRespondingChoice)> chosen_;
  HWND bar_ = nullptr;
  HWND text_ = nullptr;
  HWND stop_ = nullptr;
  HWND wait_ = nullptr;
};

}  // namespace velkor::win32
