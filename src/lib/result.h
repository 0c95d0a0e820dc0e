#pragma once
// The host's results carry an Error describing why there is no value.

#include "common/error_or.h"

namespace velkor {

template <typename T>
using Result = ErrorOr<T>;

}  // namespace velkor
