#pragma once
// The six operations the host offers to its document, and the permissions that grant them.

#include <optional>
#include <string_view>
#include <vector>

namespace velkor {

enum class HostOperation { minimize, is_maximized, maximize, unmaximize, read_token, store_token };

// The operation a bridge method name ("minimize", "isMaximized", …) asks for.
std::optional<HostOperation> operation_named(std::string_view method);

// Window operations name the window they act on; token operations do not.
bool acts_on_window(HostOperation operation);

struct PermissionSet {
  std::string_view window_label;  // the only window a request may name
  std::vector<HostOperation> granted;

  bool grants(HostOperation operation) const;
};

}  // namespace velkor
