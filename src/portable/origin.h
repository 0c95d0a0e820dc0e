#pragma once
// Origins of web addresses, compared the way the host needs: scheme and authority, case-insensitively.

#include <optional>
#include <string>
#include <string_view>

namespace velkor {

struct Origin {
  std::string scheme;     // lower case, e.g. "velkor"
  std::string authority;  // lower case host with its port, e.g. "app" or "localhost:5173"

  bool operator==(const Origin&) const = default;
};

// None for addresses without "scheme://authority", and for authorities carrying user information.
std::optional<Origin> origin_of(std::string_view uri);

bool has_origin(std::string_view uri, const Origin& origin);

}  // namespace velkor
