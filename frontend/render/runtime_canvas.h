#pragma once
// The runtime canvas: a square of 2048 units in which the suitcase and the
// album lay everything out, scaled about its top-left corner into `size`
// CSS pixels.

#include <string>

#include "ui/element.h"

namespace velkor::render {

inline constexpr double runtime_canvas_size = 2048;

// "scale(<size ÷ 2048>)"
std::string runtime_canvas_scale(double size);

// The positioned box of `size` × `size` pixels that holds the canvas.
ui::Element runtime_outer_box(double size);

// The canvas itself, keeping its children in one 3D space.
ui::Element runtime_canvas(double size);

// A box over the whole of its positioned parent that centres the child view
// it is given, under a title; it ignores the pointer.
ui::Element child_holder(std::string title);

// A picture over the whole canvas that ignores the pointer and cannot be
// selected; an empty address leaves it without a source, so it requests nothing.
ui::Element canvas_picture(const std::string& address);

}  // namespace velkor::render
