#pragma once

#include <algorithm>
#include <cmath>

namespace velkor::js {

// The side of a drawn square: a size that is negative or no number draws nothing.
inline double drawable_size(double size) { return std::isfinite(size) ? std::max(0.0, size) : 0.0; }

}  // namespace velkor::js
