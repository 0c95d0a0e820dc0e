#pragma once
// The settings dialog's rules as plain functions over its state and the app's
// services. Outcomes that arrive later (the connection test, the host's answer
// to storing the token) are handed to `landed`, for the state's owner to write
// whether or not the dialog is still shown.

#include <functional>
#include <string>
#include <string_view>

#include "services/services.h"
#include "shell/settings_state.h"

namespace velkor::shell {

using StatusLanded = std::function<void(SettingsStatus status, std::string message)>;

// The default provider's base URL for `velkor`; otherwise the field, trimmed.
std::string effective_base_url(const SettingsState& state, const api::ApiDefaults& defaults);

// What the connection test resolves: the active input, else the trimmed
// search text, else the built-in test output.
std::string connection_test_input(std::string_view active_input, std::string_view search_text,
                                  const api::ApiDefaults& defaults);

// Always the default provider's page, whichever provider is chosen.
std::string developer_page(const api::ApiDefaults& defaults);

// A select value other than "custom" chooses the default provider, whose base URL then fills the field.
void choose_provider(SettingsState& state, std::string_view value, const api::ApiDefaults& defaults);

// The base URL field as typed. A token the store gave for another origin than the one it now names leaves the
// token field, so that it reaches no other provider; typing it again is the user's own choice.
void type_base_url(SettingsState& state, std::string text, const api::ApiDefaults& defaults);

// The token field as typed: the user's token for whichever base URL they choose.
void type_token(SettingsState& state, std::string text);

// Fills the token field with the token stored for `origin` (empty for none), which stays there only while the
// base URL names that origin.
void show_stored_token(SettingsState& state, std::string token, std::string origin, const api::ApiDefaults& defaults);

void test_connection(SettingsState& state, Services& services, const std::string& input, StatusLanded landed);

enum class SaveResult { Refused, Saved };

// Applies and stores the settings; the token goes only to the host's store.
SaveResult save_settings(SettingsState& state, Services& services, StatusLanded landed);

void store_runtime_enabled(platform::KeyValueStore& storage, bool enabled);

}  // namespace velkor::shell
