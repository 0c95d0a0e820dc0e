#pragma once
// What a key pressed in the document asks the viewer to do. Keys typed into a
// text field belong to it (Escape apart); keys pressed while an inscription
// frame has focus never reach the document at all.

#include "platform/browser_window.h"

namespace velkor::shell {

enum class KeyCommand {
  None,
  FocusSearch,
  Escape,
  StepPrevious,
  StepNext,
  HistoryBack,
  HistoryForward,
  NumberPrevious,
  NumberNext,
  ToggleFullscreen,
  ToggleInfo,
  Reload,
  ShowHelp,
  SavePicture,
  CopyPicture,
};

KeyCommand key_command(const platform::KeyPress& press);

}  // namespace velkor::shell
