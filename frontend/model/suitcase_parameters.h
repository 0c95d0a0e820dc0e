#pragma once
// The suitcase's lid, shelf and storage parameters, read from the root's spec.

#include <vector>

#include "core/js_value.h"

namespace velkor::model {

struct SuitcaseParameters {
  double closedAngle = -180;
  double openAngle = 0;
  double hingeY = 1025;
  double shelf_hide_below_angle = -80;
  double shelf_window = 10;  // at least 1
  std::vector<double> xCols{203, 613, 1033, 1448};
  double rows = 12;
  double topY = 1010;
  double itemWidth = 400;
  double itemHeight = 70;
  double stepY = 55.6363636364;

  bool operator==(const SuitcaseParameters&) const = default;
};

// Lid and shelf come from `runtime`, or from `render.runtime` only when
// `runtime` is absent or null; the storage from `render.storage.geometry`.
SuitcaseParameters read_suitcase_parameters(const js::Json& spec);

}  // namespace velkor::model
