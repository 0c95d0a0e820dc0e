/*
 * Maps one key press to at most one command through a chain of early returns and keeps no state.
 * Escape is decided first, then the presses to leave alone, then Ctrl, Alt and plain keys, so a
 * later branch relies on the earlier ones having returned.
 */
#include "shell/key_command.h"

#include "core/js_value.h"

namespace velkor::shell {

KeyCommand key_command(const platform::KeyPress& press) {
  if (press.key == "Escape") return KeyCommand::Escape;
  // Combinations with the system key belong to the desktop.
  if (press.in_text_field || press.meta) return KeyCommand::None;
  // Shift or Caps Lock turns "c" into "C", so single characters are lowered; names such as
  // "ArrowLeft" keep their case.
  const std::string key = press.key.size() == 1 ? js::lower(press.key) : press.key;
  if (press.ctrl && !press.alt) {
    if (key == "l" && !press.shift) return KeyCommand::FocusSearch;
    if (key == "i" && !press.shift) return KeyCommand::ToggleInfo;
    if (key == "r" && !press.shift) return KeyCommand::Reload;
    if (key == "s" && !press.shift) return KeyCommand::SavePicture;
    if (key == "c" && press.shift) return KeyCommand::CopyPicture;
    return KeyCommand::None;
  }
  // Ctrl together with Alt ends here and must not reach the Alt arrows.
  if (press.ctrl) return KeyCommand::None;
  if (press.alt) {
    if (key == "ArrowLeft") return KeyCommand::HistoryBack;
    if (key == "ArrowRight") return KeyCommand::HistoryForward;
    return KeyCommand::None;
  }
  // Shift is not looked at for these keys, since many layouts need it to type "?".
  if (key == "/") return KeyCommand::FocusSearch;
  if (key == "?") return KeyCommand::ShowHelp;
  if (key == "ArrowLeft") return KeyCommand::StepPrevious;
  if (key == "ArrowRight") return KeyCommand::StepNext;
  if (key == "[") return KeyCommand::NumberPrevious;
  if (key == "]") return KeyCommand::NumberNext;
  if (key == "F11") return KeyCommand::ToggleFullscreen;
  if (key == "F5") return KeyCommand::Reload;
  return KeyCommand::None;
}

}  // namespace velkor::shell
