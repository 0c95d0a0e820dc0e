#pragma once
// How a drag on the slab turns it: the slab follows horizontal pointer travel
// at 0.8 degrees per pixel; a release under 5 px from the press is a click
// that flips it, any other release snaps it to the nearest half turn.

namespace velkor::render {

inline constexpr double slab_degrees_per_pixel = 0.8;
inline constexpr double slab_click_distance = 5;

double slab_drag_rotation(double rotation_at_press, double dx);

// The nearest multiple of 180; exactly half-way goes to the larger one (90 to 180, -90 to 0).
double snap_to_half_turn(double rotation);

double slab_release_rotation(double rotation_at_press, double dx);

}  // namespace velkor::render
