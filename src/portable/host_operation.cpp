#include "portable/host_operation.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velkor {
namespace {

constexpr std::array<std::pair<HostOperation, std::string_view>, 6> method_names{{
    {HostOperation::minimize, "minimize"},
    {HostOperation::is_maximized, "isMaximized"},
    {HostOperation::maximize, "maximize"},
    {HostOperation::unmaximize, "unmaximize"},
    {HostOperation::read_token, "readToken"},
    {HostOperation::store_token, "storeToken"},
}};

}  // namespace

std::optional<HostOperation> operation_named(std::string_view method) {
  for (const auto& [operation, name] : method_names) {
    if (name == method) return operation;
  }
  return std::nullopt;
}

bool acts_on_window(HostOperation operation) {
  return operation != HostOperation::read_token && operation != HostOperation::store_token;
}

bool PermissionSet::grants(HostOperation operation) const {
  return std::ranges::find(granted, operation) != granted.end();
}

}  // namespace velkor
