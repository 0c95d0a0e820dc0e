#pragma once
// Inscription frames enter the document one per task. The engine builds a
// frame's browsing context while the frame is inserted, several milliseconds
// apiece, and draws nothing until the task ends: a grid whose frames all went
// in at once stayed off the screen until the last was built. The first frame
// of a task goes in at once, each other in a later task, in the order they
// asked, so the grid and its first frame are drawn while the rest are built.

#include <deque>
#include <functional>

#include "platform/browser_window.h"

namespace velkor {

class FrameTurns {
 public:
  // Returns false when its frame is gone, so that its turn passes on.
  using Enter = std::function<bool()>;

  explicit FrameTurns(platform::BrowserWindow& window) : window_(window) {}
  FrameTurns(const FrameTurns&) = delete;
  FrameTurns& operator=(const FrameTurns&) = delete;

  // True when the asking frame may go in now; otherwise `enter` runs at its turn.
  bool take(Enter enter);
  bool waiting() const { return !waiting_.empty(); }

 private:
  void end_task_after_this();
  void next_task();

  platform::BrowserWindow& window_;
  std::deque<Enter> waiting_;
  bool taken_ = false;  // a frame went in during the current task
};

}  // namespace velkor
