/*
 * Turns the dialog's reports into writes on the owner's state. A report passes through apply,
 * which checks that the owner is alive, runs the change and then asks for a redraw; close has its
 * own check because it changes no state here. The connection test and the save are both handed
 * landed, built by the same apply, so a status that arrives late meets the same check.
 */
#include "shell/settings_reports.h"

#include <memory>
#include <utility>

#include "shell/settings_actions.h"

namespace velkor::shell {

SettingsReports settings_reports(SettingsState& state, Services& services, SettingsOwner owner) {
  auto shared = std::make_shared<const SettingsOwner>(std::move(owner));
  // Runs `change` on the state and redraws the owner, unless the owner is gone.
  auto apply = [&state, shared](auto change) {
    // Copies of a callback share one SettingsOwner through the pointer. The state is held by
    // reference, so alive is tested before the change touches it.
    return [&state, shared, change = std::move(change)](auto... report) {
      if (!shared->alive) return;
      change(state, std::move(report)...);
      shared->changed();
    };
  };
  const api::ApiDefaults& defaults = services.api.defaults();
  StatusLanded landed = apply([](SettingsState& kept, SettingsStatus status, std::string message) {
    kept.status = status;
    kept.message = std::move(message);
  });
  return {
      .provider_chosen =
          apply([&defaults](SettingsState& kept, std::string value) { choose_provider(kept, value, defaults); }),
      .base_url_typed =
          apply([&defaults](SettingsState& kept, std::string text) { type_base_url(kept, std::move(text), defaults); }),
      .token_typed = apply([](SettingsState& kept, std::string text) { type_token(kept, std::move(text)); }),
      .test_pressed = apply([&services, landed](SettingsState& kept, std::string input) {
        test_connection(kept, services, input, landed);
      }),
      .save_pressed = apply([&services, landed, shared](SettingsState& kept) {
        // Runs only for SaveResult::Saved, and before apply calls changed.
        if (save_settings(kept, services, landed) == SaveResult::Saved) shared->saved();
      }),
      .runtime_switched = apply([&services](SettingsState& kept, bool enabled) {
        store_runtime_enabled(services.storage, enabled);
        kept.runtime_enabled = enabled;
      }),
      .close =
          [shared] {
            if (shared->alive) shared->close();
          },
  };
}

}  // namespace velkor::shell
