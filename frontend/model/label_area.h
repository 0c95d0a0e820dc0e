#pragma once
// Where a spec puts its trait label: a rectangle in layout units.

namespace velkor::model {

struct LabelArea {
  double x = 0, y = 0, w = 0, h = 0;

  bool operator==(const LabelArea&) const = default;
};

}  // namespace velkor::model
