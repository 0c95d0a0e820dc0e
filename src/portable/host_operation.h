#pragma once
// The permissions that grant the document the host's operations.

#include <string_view>
#include <vector>

#include "common/host_protocol.h"

namespace velkor {

using protocol::HostOperation;

struct PermissionSet {
  std::string_view window_label;  // the only window a request may name
  std::vector<HostOperation> granted;

  bool grants(HostOperation operation) const;
};

}  // namespace velkor
