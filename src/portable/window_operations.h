#pragma once
// The window actions the document may ask for, on the host's one window.

namespace velkor {

class WindowOperations {
 public:
  virtual ~WindowOperations() = default;
  virtual void minimize() = 0;
  virtual bool is_maximized() const = 0;
  virtual void maximize() = 0;
  virtual void unmaximize() = 0;
};

}  // namespace velkor
