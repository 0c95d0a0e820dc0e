#pragma once
// Measures of the two-sided slab in CSS pixels, from the side of the square
// it stands in. The slab is 1287 units wide in a 1726-unit square.

#include <array>
#include <string>

namespace velkor::render {

inline constexpr double slab_view_width = 1287;
inline constexpr double slab_view_height = 1726;

struct SlabGeometry {
  double size = 0;
  double width = 0;       // of the slab
  double left = 0;        // of the slab in its square
  double face_shift = 0;  // how far a face's square view reaches left of the slab
  double half_thickness = 0;
  double stroke_pixels = 0;
  double stroke = 0;          // in view-box units
  std::string corner_radius;  // elliptical, "<across>px / <down>px"
  double perspective = 0;
};

// A size that is not a positive number draws an empty slab.
SlabGeometry slab_geometry(double size);

// One of the outlines stacked through the slab's depth that give its edge a thickness.
struct ShellLayer {
  double z = 0;  // depth factor, times the half thickness
  double scale = 1;
  double alpha = 0;
};

const std::array<ShellLayer, 11>& shell_layers();

}  // namespace velkor::render
