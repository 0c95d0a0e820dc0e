/*
 * Grants an operation exactly when a linear search finds it in the list, so an empty list grants
 * nothing.
 */
#include "portable/host_operation.h"

#include <algorithm>

namespace velkor {

bool PermissionSet::grants(HostOperation operation) const {
  return std::ranges::find(granted, operation) != granted.end();
}

}  // namespace velkor
