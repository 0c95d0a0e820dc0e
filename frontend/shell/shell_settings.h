#pragma once
// The shell's settings: what it restores into the ApiClient at start, the
// settings the dialog draws (its fields, status and the runtime switch), the
// token the host's store keeps for the saved provider, and the dialog's
// reports, applied here. The shell holds one for the life of the document.

#include <functional>
#include <optional>
#include <string>

#include "services/services.h"
#include "shell/settings_reports.h"
#include "shell/settings_state.h"

namespace velkor::shell {

class ShellSettings {
 public:
  // Once, before any request: the saved provider goes into the ApiClient and
  // the runtime switch is read. `services` outlives the shell.
  void restore(Services& services, SettingsOwner owner);
  // A token that an older build left in local storage moves to the host's
  // store; then the stored token fills the dialog's token field.
  void load_token();

  const SettingsState& state() const { return state_; }
  // The same callbacks on every drawing.
  const SettingsReports& reports() const { return reports_; }

  // Whether the custom provider in use now is `base_url`.
  bool in_use(const std::string& base_url) const;
  // For this run only: the dialog's fields keep the saved values, so a later Save does not store it.
  void use_run_api(const std::string& base_url);

 private:
  void read_stored_token();

  Services* services_ = nullptr;
  ui::Guard alive_;
  std::function<void()> changed_;
  SettingsState state_;
  SettingsReports reports_;
  std::optional<std::string> saved_origin_;  // of the provider the user saved, which the stored token belongs to
};

}  // namespace velkor::shell
