#pragma once

#include <optional>
#include <string>

namespace velkor::api {

inline constexpr const char* provider_velkor = "velkor";
inline constexpr const char* provider_custom = "custom";

struct ApiSettings {
  std::string provider = provider_velkor;
  std::string baseUrl;
  std::string token;
};

// What the build fixes for the default provider.
struct ApiDefaults {
  std::string baseUrl;
  std::string test_input;  // the output a connection test resolves when nothing else is given
};

// A merge: each field given replaces the current one.
struct SettingsUpdate {
  std::optional<std::string> provider;
  std::optional<std::string> baseUrl;
  std::optional<std::string> token;
};

}  // namespace velkor::api
