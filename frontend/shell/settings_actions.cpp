/*
 * Carries a settings change from the dialog's state to the API client, local storage and the
 * host's token store. Testing and saving begin alike: required_base_url checks the address, then
 * apply_settings hands the values to the client, so a refused address leaves client and storage as
 * they were. Changing the provider or address, or filling in a stored token, ends in
 * keep_token_with_its_origin, which keeps a stored token in the field only while the base URL
 * names its origin.
 */
#include "shell/settings_actions.h"

#include "api/base_url_rule.h"
#include "api/json_response.h"
#include "api/resource_paths.h"
#include "api/token_origin.h"
#include "core/js_value.h"
#include "model/resolve_result.h"
#include "shell/storage_keys.h"

namespace velkor::shell {

namespace {

constexpr const char* base_url_required = "Base URL is required.";
constexpr const char* keyring_refused_store =
    "The API token could not be stored in the system keyring; it is used for this session only.";
// A token left in the keyring is still sent whenever the settings hold none, so say so.
constexpr const char* keyring_refused_remove = "The stored API token could not be removed from the system keyring.";

bool is_custom(const SettingsState& state) { return state.provider == api::provider_custom; }

void set_status(SettingsState& state, SettingsStatus status, std::string message) {
  state.status = status;
  state.message = std::move(message);
}

// The base URL to apply, or none after reporting that it is missing or is no
// web address of its own. The default provider's is the build's, not typed.
std::optional<std::string> required_base_url(SettingsState& state, const Services& services) {
  std::string base_url = effective_base_url(state, services.api.defaults());
  // The custom field arrives trimmed, so one holding just spaces counts as missing.
  if (base_url.empty()) {
    set_status(state, SettingsStatus::Error, base_url_required);
    return std::nullopt;
  }
  if (is_custom(state) && !api::acceptable_base_url(base_url, services.address.origin())) {
    set_status(state, SettingsStatus::Error, std::string(api::base_url_refused));
    return std::nullopt;
  }
  return base_url;
}

// A token read from the store belongs to the origin it was stored for.
void keep_token_with_its_origin(SettingsState& state, std::string_view base_url) {
  // No origin means the token was typed, and it stays whatever the address. An address without a
  // web origin, such as one half typed, equals no stored origin, so the token goes; typing the
  // address back does not restore it here.
  if (!state.token_field_origin || api::web_origin(base_url) == state.token_field_origin) return;
  state.token_field.clear();
  state.token_field_origin.reset();
}

void apply_settings(SettingsState& state, api::ApiClient& api, const std::string& base_url) {
  // Must come before updateSettings, which reads the token field.
  keep_token_with_its_origin(state, base_url);
  api.updateSettings({.provider = state.provider, .baseUrl = base_url, .token = js::trim(state.token_field)});
  // The applied settings take the place of the address this run was given, and the dialog's note
  // about it goes with it.
  state.run_base_url.clear();
  state.plain_http_warning = api::plain_http_to_another_machine(base_url);
}

// What a failed test shows, or none when the answer says the API is reachable.
std::optional<std::string> connection_failure(const api::ApiResult& result) {
  // The checks go from the outside in, as each needs the one before: the request got an answer,
  // its status is good, its body is JSON, and the body itself reports ok. A 404 stops at the
  // second with "HTTP 404".
  std::string message;
  if (!result) {
    message = result.error().description;
  } else if (!result.value().ok()) {
    message = "HTTP " + std::to_string(result.value().status);
  } else if (auto outcome = api::read_json(result); !outcome) {
    message = outcome.error().description;
  } else if (auto answer = model::read_resolve_result(outcome.value().body); answer.ok) {
    return std::nullopt;
  } else {
    message = answer.error.value_or("Viewer API did not return ok.");
  }
  // The dialog draws no status line for an empty message, so a failure without a description gets
  // a general one.
  return message.empty() ? std::string("Connection failed.") : message;
}

}  // namespace

std::string effective_base_url(const SettingsState& state, const api::ApiDefaults& defaults) {
  return is_custom(state) ? js::trim(state.base_url_field) : defaults.baseUrl;
}

std::string connection_test_input(std::string_view active_input, std::string_view search_text,
                                  const api::ApiDefaults& defaults) {
  if (!active_input.empty()) return std::string(active_input);
  std::string searched = js::trim(search_text);
  return searched.empty() ? defaults.test_input : searched;
}

std::string developer_page(const api::ApiDefaults& defaults) { return defaults.baseUrl + "/resources/developers/apis"; }

void choose_provider(SettingsState& state, std::string_view value, const api::ApiDefaults& defaults) {
  state.provider = value == api::provider_custom ? api::provider_custom : api::provider_velkor;
  set_status(state, SettingsStatus::Idle, {});
  state.plain_http_warning = false;
  // Going to the default provider overwrites a typed address; going to custom leaves the field as
  // it is, to be edited from there.
  if (!is_custom(state)) state.base_url_field = defaults.baseUrl;
  // Comes last because effective_base_url reads both the provider and the field set above.
  keep_token_with_its_origin(state, effective_base_url(state, defaults));
}

void type_base_url(SettingsState& state, std::string text, const api::ApiDefaults& defaults) {
  state.base_url_field = std::move(text);
  keep_token_with_its_origin(state, effective_base_url(state, defaults));
}

void type_token(SettingsState& state, std::string text) {
  state.token_field = std::move(text);
  state.token_field_typed = true;
  // Without an origin the token is no longer tied to an address, so later edits of the base URL
  // leave it in place.
  state.token_field_origin.reset();
}

void show_stored_token(SettingsState& state, std::string token, std::string origin, const api::ApiDefaults& defaults) {
  state.token_field = std::move(token);
  state.token_field_origin = std::move(origin);
  // The base URL may already name another origin when the token gets here, so it is checked at
  // once.
  keep_token_with_its_origin(state, effective_base_url(state, defaults));
}

void test_connection(SettingsState& state, Services& services, const std::string& input, StatusLanded landed) {
  auto base_url = required_base_url(state, services);
  if (!base_url) return;
  // The client keeps these values after the test, whatever its result; nothing is written to
  // storage.
  apply_settings(state, services.api, *base_url);
  // Set before the request, so that the outcome cannot be overwritten by "Testing", however soon
  // it lands.
  set_status(state, SettingsStatus::Testing, "Testing connection...");
  // NoStore keeps an earlier cached answer from passing for a working connection.
  services.api.apiRequest(api::resource_path(api_paths::resolve, input), {.cache = platform::CacheMode::NoStore},
                          [landed = std::move(landed)](api::ApiResult result) {
                            if (auto failure = connection_failure(result)) {
                              landed(SettingsStatus::Error, std::move(*failure));
                            } else {
                              landed(SettingsStatus::Ok, "Connection successful.");
                            }
                          });
}

SaveResult save_settings(SettingsState& state, Services& services, StatusLanded landed) {
  auto base_url = required_base_url(state, services);
  if (!base_url) return SaveResult::Refused;
  apply_settings(state, services.api, *base_url);
  services.api.mark_saved_provider();
  services.storage.set(storage_keys::provider, state.provider);
  if (is_custom(state)) {
    services.storage.set(storage_keys::base_url, *base_url);
  } else {
    // The default address comes from the build and is not stored; removing the key keeps an
    // earlier custom one from staying behind.
    services.storage.remove(storage_keys::base_url);
  }
  // The status is set before the host is asked: a host that is unreachable answers at once.
  set_status(state, SettingsStatus::Ok, "API settings saved.");
  // Read after apply_settings, which may have emptied the field.
  std::string token = js::trim(state.token_field);
  // An empty field asks the host to remove its token, so a refusal is worded to match. Picked here
  // because the token is moved away below.
  const char* refused = token.empty() ? keyring_refused_remove : keyring_refused_store;
  std::optional<platform::BoundToken> stored;
  if (!token.empty()) {
    // Kept with the provider it is saved for, and handed out for no other.
    std::optional<std::string> origin = api::web_origin(*base_url);
    // A token cannot be bound without an origin. The other settings are already applied and
    // stored, so the result is still Saved, with the error about the token alone.
    if (!origin) {
      set_status(state, SettingsStatus::Error, refused);
      return SaveResult::Saved;
    }
    stored = platform::BoundToken{std::move(token), std::move(*origin)};
  }
  services.host.store_token(std::move(stored),
                            [refused, landed = std::move(landed)](platform::HostResult<platform::Done> answer) {
                              // On success nothing is reported and the status set above stands.
                              if (!answer) landed(SettingsStatus::Error, refused);
                            });
  return SaveResult::Saved;
}

void store_runtime_enabled(platform::KeyValueStore& storage, bool enabled) {
  storage.set(storage_keys::runtime_enabled, enabled ? "1" : "0");
}

}  // namespace velkor::shell
