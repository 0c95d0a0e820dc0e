#pragma once
// The compiled configuration: identity, the window, the permission set, the icon and the asset store.

#include <span>
#include <string>
#include <string_view>

#include "assets/asset_store.h"
#include "common/error_or.h"
#include "common/web_origin.h"
#include "lib/app_identity.h"
#include "lib/window_icon.h"
#include "portable/host_operation.h"

namespace velkor {

struct WindowConfig {
  std::string_view label = "main";
  std::string_view title = "Velkor UTXO Viewer";
  int width = 800;  // logical pixels of the content area
  int height = 600;
};

// Where the window's document comes from: the asset store's origin, or a development server.
struct ContentSource {
  std::string start_url;
  Origin origin;
  bool from_asset_store;
};

// The asset store's origin.
inline constexpr std::string_view asset_scheme = "velkor";
inline constexpr std::string_view asset_host = "app";

struct AppConfig {
  AppIdentity identity;
  WindowConfig window;
  PermissionSet permissions;
  WindowIcon icon;
  assets::AssetStore assets;
  ContentSource content;
};

struct ConfigInputs {
  std::span<const assets::AssetEntry> assets;
  WindowIcon icon;
  std::string_view dev_server_url;  // empty: the document comes from the asset store
};

ErrorOr<AppConfig> build_configuration(const ConfigInputs& inputs);

}  // namespace velkor
