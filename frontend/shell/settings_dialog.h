#pragma once
// The modal settings dialog: provider, base URL, token, connection test, save,
// and the runtime switch. Its fields live in the shell's SettingsState.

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
  // The dialog stores the switch itself; this only tells the shell.
  std::function<void(bool)> set_runtime_enabled;
  std::function<void()> close;
  // Raises the shell's reload count (Save while an input is active).
  std::function<void()> reload;
};

class SettingsDialog : public ui::View<SettingsDialogProps> {
 public:
  ui::Element render() override;

 private:
  ui::Element api_section();
  ui::Element runtime_section();
  ui::Element actions();
  // Redraws after a change to the shared state, now or when a result arrives later.
  std::function<void()> redraw();
};

}  // namespace velkor::shell
