/*
 * Checks the compiled-in inputs and assembles the application's configuration from them, stopping
 * at the first error. The icon is checked first, then the document's source is chosen: a
 * development server when an address is given, otherwise index.html in the asset store.
 */
#include "lib/app_config.h"

#include <optional>

namespace velkor {
namespace {

constexpr int icon_side = 32;

ErrorOr<ContentSource> content_source(const ConfigInputs& inputs, const assets::AssetStore& store) {
  // A development server wins over the store, so index.html is not looked for in that case.
  if (!inputs.dev_server_url.empty()) {
    std::optional<Origin> origin = origin_of(inputs.dev_server_url);
    if (!origin) return Error{"the development server address is not a web address"};
    return ContentSource{std::string(inputs.dev_server_url), *origin, false};
  }
  if (!store.find("index.html")) return Error{"the asset store holds no index.html"};
  Origin origin{std::string(asset_scheme), std::string(asset_host)};
  return ContentSource{origin_text(origin) + "/index.html", origin, true};
}

}  // namespace

ErrorOr<AppConfig> build_configuration(const ConfigInputs& inputs) {
  const WindowIcon& icon = inputs.icon;
  // The data must match the stated size exactly: 32 × 32 pixels of 4 bytes make 4096.
  if (icon.width != icon_side || icon.height != icon_side ||
      icon.rgba.size() != static_cast<std::size_t>(icon_side * icon_side * 4)) {
    return Error{"the window icon is not 32 × 32 RGBA pixels"};
  }
  assets::AssetStore store(inputs.assets);
  ErrorOr<ContentSource> content = content_source(inputs, store);
  if (!content) return content.error();

  WindowConfig window;
  // Grants are tied to the window's label, taken from the same WindowConfig so that the two cannot
  // differ.
  PermissionSet permissions{
      .window_label = window.label,
      .granted = {HostOperation::Minimize, HostOperation::IsMaximized, HostOperation::Maximize,
                  HostOperation::Unmaximize, HostOperation::ReadToken, HostOperation::StoreToken,
                  HostOperation::TakeLaunchRequest, HostOperation::SaveStagePicture, HostOperation::CopyStagePicture,
                  HostOperation::ReportViewState},
  };
  return AppConfig{app_identity, window, std::move(permissions), icon, store, std::move(content).value()};
}

}  // namespace velkor
