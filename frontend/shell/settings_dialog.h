#pragma once
// The modal settings dialog: provider, base URL, token, connection test, save,
// and the runtime switch. It draws the settings the shell owns and reports
// every change to it.

#include <string>

#include "shell/settings_reports.h"
#include "shell/settings_state.h"
#include "ui/component.h"

namespace velkor::shell {

struct SettingsDialogProps {
  SettingsState state;
  // What the connection test resolves.
  std::string active_input;
  std::string search_text;
  SettingsReports reports;
};

class SettingsDialog : public ui::View<SettingsDialogProps> {
 public:
  ui::Element render() override;

 private:
  ui::Element api_section();
  ui::Element runtime_section();
  ui::Element actions();
};

}  // namespace velkor::shell
