#pragma once
// What the document needs of the window it runs in besides the DOM.

#include <functional>
#include <string>

namespace velkor::platform {

struct Viewport {
  double width = 0, height = 0;
};

// A key pressed in the document that no element kept for itself.
struct KeyPress {
  std::string key;  // the DOM's `key`: "ArrowLeft", "/", "s", "F5", …
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool meta = false;
  bool in_text_field = false;  // focus is in an input, a text area, a select or editable content
};

enum class NavigationButton { Back, Forward };

class BrowserWindow {
 public:
  virtual ~BrowserWindow() = default;
  virtual Viewport viewport() const = 0;
  // One listener: the shell's.
  virtual void on_resize(std::function<void()> listener) = 0;
  // Opens an address outside the document (a new browsing context without opener).
  virtual void open(const std::string& url, const std::string& features) = 0;
  // An error entry on the document's console.
  virtual void console_error(const std::string& message, const std::string& failure) = 0;
  // A warning entry on the document's console.
  virtual void console_warning(const std::string& message) = 0;

  // One listener each: the shell's. A key listener returns whether it used the
  // key; the browser's own action for it (a reload, a history step) is then prevented.
  virtual void on_key(std::function<bool(const KeyPress&)> listener) = 0;
  // The mouse's back and forward buttons.
  virtual void on_navigation_button(std::function<void(NavigationButton)> listener) = 0;
  // Runs `callback` once, about `milliseconds` later.
  virtual void after(int milliseconds, std::function<void()> callback) = 0;
  // Puts text on the clipboard; `done` learns whether it got there.
  virtual void copy_text(const std::string& text, std::function<void(bool)> done) = 0;
  // The document fills the screen, or stops filling it.
  virtual void toggle_fullscreen() = 0;
};

}  // namespace velkor::platform
