/*
 * Turns pointer travel into slab angles, during a drag and at its end.
 */
#include "render/slab_snapping.h"

#include <cmath>

#include "core/round_half_up.h"

namespace velkor::render {

double slab_drag_rotation(double rotation_at_press, double dx) {
  return rotation_at_press + dx * slab_degrees_per_pixel;
}

double snap_to_half_turn(double rotation) { return js::round_half_up(rotation / 180) * 180; }

double slab_release_rotation(double rotation_at_press, double dx) {
  if (std::fabs(dx) < slab_click_distance) return rotation_at_press + 180;
  // From 0, 120 px gives 96 degrees and snaps to 180; 100 px gives 80 and returns to 0.
  return snap_to_half_turn(slab_drag_rotation(rotation_at_press, dx));
}

}  // namespace velkor::render
