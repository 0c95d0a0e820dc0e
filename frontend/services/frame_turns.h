#pragma once
// The engine builds a frame's browsing context while the frame is inserted,
// several milliseconds apiece, and draws nothing until the task ends: a grid
// whose frames all went in with it stayed off the screen until the last was
// built. So the first frame of a task goes in at once and the frames that ask
// after it go in together in the next task, in the order they asked: the grid
// and its first frame are on the screen while the others are built.

#include <functional>
#include <vector>

#include "platform/browser_window.h"

namespace velkor {

class FrameTurns {
 public:
  // Returns false when its frame is gone, so that its turn passes on.
  using Enter = std::function<bool()>;

  explicit FrameTurns(platform::BrowserWindow& window) : window_(window) {}
  FrameTurns(const FrameTurns&) = delete;
  FrameTurns& operator=(const FrameTurns&) = delete;

  // True when the asking frame may go in now; otherwise `enter` runs in the next task.
  bool take(Enter enter);
  bool waiting() const { return !waiting_.empty(); }

 private:
  void end_task_after_this();
  void next_task();

  platform::BrowserWindow& window_;
  std::vector<Enter> waiting_;
  bool taken_ = false;  // a frame went in during the current task
};

}  // namespace velkor
