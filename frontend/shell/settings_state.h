#pragma once
// The settings: the dialog's fields, status and message, and the runtime
// switch. The shell owns them for the life of the document, so closing the
// dialog loses nothing and a connection test that ends after the dialog closed
// still lands here; the dialog only draws them and reports what the user did.

#include <optional>
#include <string>

namespace velkor::shell {

enum class SettingsStatus { Idle, Testing, Ok, Error };

struct SettingsState {
  std::string provider;            // "velkor" or "custom"
  std::string base_url_field;      // as typed
  std::string token_field;         // as typed, not trimmed
  bool token_field_typed = false;  // the user typed into the token field
  // The origin the field's token was read from the store for, while it shows one the user did not type: it is
  // never applied to, or saved for, another origin.
  std::optional<std::string> token_field_origin;
  // A provider a start of the program asked for, in use until the window closes or the
  // dialog's values are applied; never what Save stores unless typed into the fields.
  std::string run_base_url;
  bool plain_http_warning = false;  // the applied base URL is http:// on another machine
  SettingsStatus status = SettingsStatus::Idle;
  std::string message;
  bool runtime_enabled = false;  // stored under its own key by the switch, and passed to the controller
};

}  // namespace velkor::shell
