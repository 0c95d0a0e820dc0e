#pragma once
// Who the program is, compiled in: the desktop, the credential store and the data folder all key on these.

#include <string_view>

namespace velkor {

struct AppIdentity {
  std::string_view product_name;
  std::string_view identifier;
  std::string_view version;
  std::string_view description;
};

inline constexpr AppIdentity app_identity{
    .product_name = "Velkor UTXO Viewer",
    .identifier = "io.velkor.utxoviewer",
    .version = VELKOR_VERSION,
    .description = "Velkor UTXO Viewer desktop application",
};

}  // namespace velkor
