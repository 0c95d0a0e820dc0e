#pragma once
// What the settings dialog reports, and how the owner of the settings applies
// each report to the state it keeps. Changes flow one way: the dialog draws the
// state it is given and reports; the owner writes and redraws.

#include <functional>
#include <string>

#include "services/services.h"
#include "shell/settings_state.h"
#include "ui/component.h"

namespace velkor::shell {

struct SettingsReports {
  std::function<void(std::string)> provider_chosen;
  std::function<void(std::string)> base_url_typed;
  std::function<void(std::string)> token_typed;
  std::function<void(std::string)> test_pressed;  // with the input the test resolves
  std::function<void()> save_pressed;
  std::function<void(bool)> runtime_switched;
  std::function<void()> close;
};

// What the owner does besides keeping the state.
struct SettingsOwner {
  ui::Guard alive;                // the owner and its state are still there; later answers check it
  std::function<void()> changed;  // the state changed: the owner redraws
  std::function<void()> saved;    // Save applied and stored the values
  std::function<void()> close;
};

// Reports that write into `state`, made once by its owner, so that they stay the same from one drawing to the
// next. `state` and `services` must live as long as `owner.alive` says the owner does.
SettingsReports settings_reports(SettingsState& state, Services& services, SettingsOwner owner);

}  // namespace velkor::shell
