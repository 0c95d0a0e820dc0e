// The shell's answers to the document's keys and to the mouse's back and
// forward buttons.
#include "core/js_value.h"
#include "services/services.h"
#include "shell/key_command.h"
#include "shell/viewer_shell.h"

namespace velkor::shell {

bool ViewerShell::handle_key(const platform::KeyPress& press) {
  KeyCommand command = key_command(press);
  if (command == KeyCommand::Escape && asked_launch_) {
    answer_api_switch(ApiSwitch::Keep);
    return true;
  }
  if (command == KeyCommand::Escape) {
    if (!settings_open_ && !help_open_) return false;
    settings_open_ = help_open_ = false;
    invalidate();
    return true;
  }
  // An open dialog keeps every other key for itself.
  if (command == KeyCommand::None || settings_open_ || help_open_ || asked_launch_) return false;
  auto& services = context<Services>();
  switch (command) {
    case KeyCommand::FocusSearch: search_.ask_focus(); break;
    case KeyCommand::StepPrevious: return services.arrows.press(StepDirection::Previous);
    case KeyCommand::StepNext: return services.arrows.press(StepDirection::Next);
    case KeyCommand::HistoryBack: step_history(search_.back()); return true;
    case KeyCommand::HistoryForward: step_history(search_.forward()); return true;
    case KeyCommand::NumberPrevious: return step_number(-1);
    case KeyCommand::NumberNext: return step_number(+1);
    case KeyCommand::ToggleFullscreen: services.window.toggle_fullscreen(); return true;
    case KeyCommand::ToggleInfo: toggle_info(); return true;
    // Never the browser's reload of the whole document.
    case KeyCommand::Reload: reload(); return true;
    case KeyCommand::ShowHelp: help_open_ = true; break;
    // Pictures come from the desktop window; in a browser the keys keep their own meaning.
    case KeyCommand::SavePicture:
      if (!services.host.reachable()) return false;
      save_picture();
      return true;
    case KeyCommand::CopyPicture:
      if (!services.host.reachable()) return false;
      copy_picture();
      return true;
    case KeyCommand::Escape:
    case KeyCommand::None: return false;
  }
  invalidate();
  return true;
}

void ViewerShell::step_history(std::optional<std::string> input) {
  if (input) show(*input, Visit::HistoryStep);
}

bool ViewerShell::step_number(double delta) {
  if (!focused_number_) return false;
  search_.set_text(js::number_text(*focused_number_ + delta));
  submit();
  return true;
}

}  // namespace velkor::shell
