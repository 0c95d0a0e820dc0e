#pragma once
// Local-storage keys of the API settings and the runtime switch.

#include <string_view>

namespace velkor::shell::storage_keys {

inline constexpr std::string_view provider = "velkor:viewer-api-provider";
inline constexpr std::string_view base_url = "velkor:viewer-api-base-url";
inline constexpr std::string_view runtime_enabled = "velkor:runtime-enabled";
// Read only at start: a token kept here by older versions moves to the host's store.
inline constexpr std::string_view legacy_token = "velkor:viewer-api-token";

}  // namespace velkor::shell::storage_keys
