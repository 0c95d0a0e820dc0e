#include "portable/host_operation.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velkor {
namespace {

constexpr std::array<std::pair<HostOperation, std::string_view>, 10> method_names{{
    {HostOperation::minimize, "minimize"},
    {HostOperation::is_maximized, "isMaximized"},
    {HostOperation::maximize, "maximize"},
    {HostOperation::unmaximize, "unmaximize"},
    {HostOperation::read_token, "readToken"},
    {HostOperation::store_token, "storeToken"},
    {HostOperation::take_launch_request, "takeLaunchRequest"},
    {HostOperation::save_stage_picture, "saveStagePicture"},
    {HostOperation::copy_stage_picture, "copyStagePicture"},
    {HostOperation::report_view_state, "reportViewState"},
}};

}  // namespace

std::optional<HostOperation> operation_named(std::string_view method) {
  for (const auto& [operation, name] : method_names) {
    if (name == method) return operation;
  }
  return std::nullopt;
}

bool PermissionSet::grants(HostOperation operation) const {
  return std::ranges::find(granted, operation) != granted.end();
}

}  // namespace velkor
