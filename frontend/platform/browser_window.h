#pragma once
// What the document needs of the window it runs in besides the DOM.

#include <functional>
#include <string>

namespace velkor::platform {

struct Viewport {
  double width = 0, height = 0;
};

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
};

}  // namespace velkor::platform
