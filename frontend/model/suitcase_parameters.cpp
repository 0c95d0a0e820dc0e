/*
 * Starts from the struct's defaults and overwrites them field by field, passing each current value
 * as its own fallback, so a missing or unreadable number leaves the default in place.
 */
#include "model/suitcase_parameters.h"

#include <algorithm>
#include <cmath>

#include "model/runtime_parameter.h"

namespace velkor::model {

SuitcaseParameters read_suitcase_parameters(const js::Json& spec) {
  SuitcaseParameters p;
  // The record is chosen whole: a `runtime` without `lid` gets the default angles, even if
  // `render.runtime` has them.
  const js::Json* runtime = js::first_present(spec, {"runtime", "render.runtime"});
  p.closedAngle = number_parameter(runtime, "lid.closedAngle", p.closedAngle);
  p.openAngle = number_parameter(runtime, "lid.openAngle", p.openAngle);
  p.hingeY = number_parameter(runtime, "lid.hingeY", p.hingeY);
  p.shelf_hide_below_angle = number_parameter(runtime, "shelf.hideBelowAngle", p.shelf_hide_below_angle);
  // The lower bound turns a window of 0 or -3 into 1.
  p.shelf_window = std::max(1.0, number_parameter(runtime, "shelf.virtualWindow", p.shelf_window));

  const js::Json* geometry = js::at_path(spec, "render.storage.geometry");
  // Only a list replaces the default columns, and an empty list leaves no columns at all.
  if (const js::Json* columns = js::member(geometry, "xCols"); columns && columns->is_array()) {
    // An entry that is no number still holds its column's place, at x 0.
    p.xCols.clear();
    for (const auto& entry : *columns) {
      double x = js::to_number(&entry);
      p.xCols.push_back(std::isfinite(x) ? x : 0);
    }
  }
  p.rows = number_parameter(geometry, "rows", p.rows);
  p.topY = number_parameter(geometry, "topY", p.topY);
  p.itemWidth = number_parameter(geometry, "itemWidth", p.itemWidth);
  p.itemHeight = number_parameter(geometry, "itemHeight", p.itemHeight);
  p.stepY = number_parameter(geometry, "stepY", p.stepY);
  return p;
}

}  // namespace velkor::model
