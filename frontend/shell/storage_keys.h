#pragma once
// Local-storage keys of the document.

namespace velkor::shell::keys {

inline constexpr const char* provider = "velkor:viewer-api-provider";
inline constexpr const char* base_url = "velkor:viewer-api-base-url";
inline constexpr const char* runtime_enabled = "velkor:runtime-enabled";
inline constexpr const char* legacy_token = "velkor:viewer-api-token";

}  // namespace velkor::shell::keys
