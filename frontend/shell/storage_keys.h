#pragma once
// Local-storage keys of the API settings, the runtime switch and the recent inputs.

#include <string_view>

namespace velkor::shell::storage_keys {

inline constexpr std::string_view provider = "velkor:viewer-api-provider";
inline constexpr std::string_view base_url = "velkor:viewer-api-base-url";
inline constexpr std::string_view runtime_enabled = "velkor:runtime-enabled";
inline constexpr std::string_view recent_inputs = "velkor:recent-inputs";
// Read only at start: a token kept here by older versions moves to the host's store.
inline constexpr std::string_view legacy_token = "velkor:viewer-api-token";

}  // namespace velkor::shell::storage_keys
