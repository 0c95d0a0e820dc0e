#pragma once
// The operations the host offers to its document, and the permissions that grant them.

#include <optional>
#include <string_view>
#include <vector>

namespace velkor {

enum class HostOperation {
  minimize,
  is_maximized,
  maximize,
  unmaximize,
  read_token,
  store_token,
  take_launch_request,
  save_stage_picture,
  copy_stage_picture,
  report_view_state,
};

// The operation a bridge method name ("minimize", "isMaximized", …) asks for.
std::optional<HostOperation> operation_named(std::string_view method);

struct PermissionSet {
  std::string_view window_label;  // the only window a request may name
  std::vector<HostOperation> granted;

  bool grants(HostOperation operation) const;
};

}  // namespace velkor
