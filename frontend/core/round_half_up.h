#pragma once
// Rounding to the nearest integer with halves toward positive infinity, as a
// script's Math.round does (so -2.5 gives -2), without adding 0.5 first, which
// would round 0.49999999999999994 up.

#include <cmath>

namespace velkor::js {

inline double round_half_up(double value) {
  if (!std::isfinite(value)) return value;
  const double floor = std::floor(value);
  return value - floor >= 0.5 ? floor + 1 : floor;
}

}  // namespace velkor::js
