#pragma once
// Pictures of the stage as the web view draws it, saved to a file the user picks or put on the clipboard.

#include <functional>
#include <optional>
#include <string>

#include "common/error_or.h"
#include "common/host_protocol.h"

namespace velkor {

// A rectangle of the document's viewport in CSS pixels.
using StageRect = protocol::Area;

// The picture is taken when asked for; a save completes once the user has answered the dialog, on the thread's
// main loop.
class StagePictures {
 public:
  // The saved file's path; none when the user cancelled the dialog.
  using SaveDone = std::function<void(ErrorOr<std::optional<std::string>>)>;
  using CopyDone = std::function<void(Status)>;

  virtual ~StagePictures() = default;

  // Asks where to save, offering `file_name`.
  virtual void save(StageRect area, std::string file_name, SaveDone done) = 0;
  virtual void copy(StageRect area, CopyDone done) = 0;
};

}  // namespace velkor
