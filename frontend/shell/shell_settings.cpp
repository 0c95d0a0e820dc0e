/*
 * Brings the saved provider from local storage into the ApiClient and the dialog's state, then its
 * token from the host's store. restore must run first, since it sets the services pointer and the
 * saved origin that load_token relies on. The host answers through callbacks, which check alive_
 * before they touch a member. A provider for one run changes the ApiClient and run_base_url, but
 * neither the fields nor the saved origin.
 */
#include "shell/shell_settings.h"

#include <string_view>
#include <utility>

#include "api/base_url_rule.h"
#include "api/token_origin.h"
#include "shell/settings_actions.h"
#include "shell/storage_keys.h"

namespace velkor::shell {

void ShellSettings::restore(Services& services, SettingsOwner owner) {
  services_ = &services;
  // Copied here because owner is moved into settings_reports at the end.
  alive_ = owner.alive;
  changed_ = owner.changed;
  state_.runtime_enabled = services.storage.get(storage_keys::runtime_enabled) == "1";
  bool custom = services.storage.get(storage_keys::provider) == api::provider_custom;
  std::string stored_base = services.storage.get(storage_keys::base_url).value_or("");
  // Written by an older build or by hand: left stored, but never used.
  if (custom && !stored_base.empty() && !api::acceptable_base_url(stored_base, services.address.origin())) {
    services.window.console_warning("Ignoring the stored custom provider: " + std::string(api::base_url_refused));
    custom = false;
  }
  if (custom && !stored_base.empty()) {
    services.api.updateSettings({api::provider_custom, stored_base, std::nullopt});
  } else {
    services.api.updateSettings({api::provider_velkor, services.api.defaults().baseUrl, std::nullopt});
  }
  services.api.mark_saved_provider();
  // Taken before a provider for one run can replace these settings, so the stored token stays tied
  // to the saved provider.
  saved_origin_ = api::web_origin(services.api.getSettings().baseUrl);
  state_.provider = custom ? api::provider_custom : api::provider_velkor;
  state_.base_url_field = custom && !stored_base.empty() ? stored_base : services.api.defaults().baseUrl;
  reports_ = settings_reports(state_, services, std::move(owner));
}

void ShellSettings::load_token() {
  std::string legacy = services_->storage.get(storage_keys::legacy_token).value_or("");
  // Without an origin there is nothing to bind the old token to: its key stays in storage and
  // read_stored_token returns at once.
  if (legacy.empty() || !saved_origin_) {
    read_stored_token();
    return;
  }
  services_->host.store_token(platform::BoundToken{legacy, *saved_origin_},
                              [this, alive = alive_](platform::HostResult<platform::Done> result) {
                                if (!alive) return;
                                // When the host cannot store it, the key stays for the next start.
                                if (result) services_->storage.remove(storage_keys::legacy_token);
                                // Runs after the store has answered, so the read can find the
                                // token just moved.
                                read_stored_token();
                              });
}

// The saved provider's token, for the dialog's field.
void ShellSettings::read_stored_token() {
  if (!saved_origin_) return;
  platform::TokenQuery query{*saved_origin_, true};
  services_->host.read_token(query, [this, alive = alive_](platform::HostResult<std::optional<std::string>> result) {
    // The user may have typed while the host was reading; the late answer must not replace that
    // text.
    if (!alive || state_.token_field_typed) return;
    show_stored_token(state_, result ? result.value().value_or("") : std::string(), *saved_origin_,
                      services_->api.defaults());
    changed_();
  });
}

bool ShellSettings::in_use(const std::string& base_url) const {
  // Only trailing slashes are ignored: a base ending in "/v1//" equals one ending in "/v1", but a
  // difference in letter case still counts.
  auto bare = [](std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    return url;
  };
  api::ApiSettings current = services_->api.getSettings();
  return current.provider == api::provider_custom && bare(current.baseUrl) == bare(base_url);
}

void ShellSettings::use_run_api(const std::string& base_url) {
  services_->api.updateSettings({api::provider_custom, base_url, std::nullopt});
  state_.run_base_url = base_url;
}

}  // namespace velkor::shell
