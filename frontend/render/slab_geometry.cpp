/*
 * Derives every slab measure from one side length, which drawable_size filters first, and holds
 * the fixed table of outlines that fill the slab's depth.
 */
#include "render/slab_geometry.h"

#include <algorithm>

#include "core/drawable_size.h"
#include "core/js_value.h"

namespace velkor::render {

SlabGeometry slab_geometry(double size) {
  SlabGeometry g;
  g.size = js::drawable_size(size);
  g.width = slab_view_width / slab_view_height * g.size;
  g.left = (g.size - g.width) / 2;
  g.face_shift = 219 / slab_view_height * g.size;
  // The thickness is held between 14 and 22 px before halving: size 800 gives 20, so 10; size 1000
  // gives 25, cut to 22, so 11.
  g.half_thickness = std::max(14.0, std::min(22.0, g.size * 0.025)) / 2;
  g.stroke_pixels = std::max(6.0, std::min(10.0, g.size * 0.009));
  // Scaled into the stretched view box so that it draws as stroke_pixels.
  g.stroke = g.width > 0 ? g.stroke_pixels * slab_view_width / g.width : g.stroke_pixels;
  g.corner_radius = js::number_text(47 / slab_view_width * g.width) + "px / " +
                    js::number_text(56 / slab_view_height * g.size) + "px";
  g.perspective = std::max(1200.0, g.size * 2);
  return g;
}

// Symmetric about the middle layer, which is the largest and most opaque.
const std::array<ShellLayer, 11>& shell_layers() {
  static const std::array<ShellLayer, 11> layers = {{
      {-1, 1, 0.02},
      {-0.8, 1.0025, 0.36},
      {-0.6, 1.005, 0.64},
      {-0.4, 1.008, 0.84},
      {-0.2, 1.0105, 0.84},
      {0, 1.012, 0.99},
      {0.2, 1.0105, 0.84},
      {0.4, 1.008, 0.84},
      {0.6, 1.005, 0.64},
      {0.8, 1.0025, 0.36},
      {1, 1, 0.02},
  }};
  return layers;
}

}  // namespace velkor::render
