#pragma once
// The modal settings dialog: provider, base URL, token, connection test, save,
// and the runtime switch.

#include <functional>
#include <memory>
#include <string>

#include "shell/settings_state.h"
#include "ui/component.h"

namespace velkor::shell {

struct SettingsDialogProps {
  std::shared_ptr<SettingsState> state;
  // Redraws the shell after `state` changed; safe to call after the dialog closed.
  std::function<void()> state_changed;
  std::string active_input;
  std::string search_text;
  bool runtime_enabled = false;
  std::function<void(bool)> set_runtime_enabled;
  std::function<void()> close;
  // Raises the shell's reload count (Save while an input is active).
  std::function<void()> reload;
};

class SettingsDialog : public ui::View<SettingsDialogProps> {
 public:
  ui::Element render() override;
};

}  // namespace velkor::shell
