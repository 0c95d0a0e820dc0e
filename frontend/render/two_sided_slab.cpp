/*
 * Draws a slab with a front and a back face that turns about its vertical axis under the pointer.
 * The rotor holds the stacked outlines and both faces; a separate hit area over it takes the
 * pointer events. Press records the starting point and angle, move turns the rotor by a style
 * write alone, and release or cancel ends the drag with a redraw.
 */
#include "render/two_sided_slab.h"

#include "core/css_units.h"
#include "core/js_value.h"
#include "render/slab_geometry.h"
#include "render/slab_snapping.h"

namespace velkor::render {

namespace {

using js::number_text;

ui::Element shell_layer(const SlabGeometry& g, const ShellLayer& layer) {
  // An SVG stroke is centred on its path, so the rectangle is moved in by half of it to keep the
  // outline inside the view box. A stroke of 16 gives x and y of 8 and a width of 1271.
  double inset = g.stroke / 2;
  return ui::svg("svg")
      .attr("viewBox", "0 0 1287 1726")
      .attr("preserveAspectRatio", "none")
      .cls("velkor-slab-shell")
      .style("transform",
             "translateZ(" + js::px(layer.z * g.half_thickness) + ") scale(" + number_text(layer.scale) + ")")
      .child(ui::svg("rect")
                 .attr("x", number_text(inset))
                 .attr("y", number_text(inset))
                 .attr("width", number_text(slab_view_width - g.stroke))
                 .attr("height", number_text(slab_view_height - g.stroke))
                 .attr("rx", "46")
                 .attr("ry", "46")
                 .attr("fill", "none")
                 .attr("stroke", "rgba(60,60,60," + number_text(layer.alpha) + ")")
                 .attr("stroke-width", number_text(g.stroke)));
}

// The content is a full square, wider than the slab, and is shifted left so that the slab shows
// its middle part: at size 1726 the slab is 1287 wide and the shift is 219.
ui::Element face(const SlabGeometry& g, std::string_view side, std::string transform, ui::Element content) {
  return ui::h("div")
      .cls(std::string("slab-face slab-") + std::string(side))
      .style("border-radius", g.corner_radius)
      .style("transform", std::move(transform))
      .child(ui::h("div")
                 .cls("velkor-slab-face-content")
                 .style("left", js::px(-g.face_shift))
                 .style("width", js::px(g.size))
                 .style("height", js::px(g.size))
                 .child(std::move(content)));
}

}  // namespace

ui::Element TwoSidedSlab::render() {
  const auto& p = props();
  SlabGeometry g = slab_geometry(p.size);
  // Half a pixel beyond the outermost outline, so the two do not share a plane: with a half
  // thickness of 10 the face lies at 10.5.
  std::string face_depth = "translateZ(" + js::px(g.half_thickness + 0.5) + ")";

  auto rotor = ui::h("div")
                   .cls("slab-rotor")
                   .style("left", js::px(g.left))
                   .style("width", js::px(g.width))
                   .style("height", js::px(g.size))
                   .style("transition", drag_ ? "none" : "transform 220ms ease")
                   .ref(&rotor_);
  for (const auto& layer : shell_layers()) rotor.child(shell_layer(g, layer));
  rotor.child(face(g, "front", face_depth, p.front));
  // The half turn comes first in the transform, so the same translateZ then pushes this face to
  // the rear.
  rotor.child(face(g, "back", "rotateY(180deg) " + face_depth, p.back));

  // Kept outside the rotor, so the area that takes the pointer stays still and facing the user
  // while the slab turns.
  auto hit_area = ui::h("div")
                      .cls("slab-hit-area")
                      .attr("title", "Drag to rotate · Click to flip")
                      .style("left", js::px(g.left))
                      .style("width", js::px(g.width))
                      .style("height", js::px(g.size))
                      .style("cursor", drag_ ? "grabbing" : "grab")
                      .style("border-radius", g.corner_radius)
                      .on("pointerdown", [this](ui::Event& e) { press(e); })
                      .on("pointermove", [this](ui::Event& e) { move(e); })
                      .on("pointerup", [this](ui::Event& e) { release(e); })
                      .on("pointercancel", [this](ui::Event&) { cancel(); })
                      .ref(&hit_area_);

  return ui::h("div")
      .cls("two-sided-slab")
      .style("width", js::px(g.size))
      .style("height", js::px(g.size))
      .style("perspective", js::px(g.perspective))
      .child(std::move(rotor))
      .child(std::move(hit_area));
}

void TwoSidedSlab::press(ui::Event& event) {
  if (hit_area_.node) dom().set_pointer_capture(hit_area_.node, event.pointer_id);
  drag_ = Drag{event.client_x, rotation_};
  // Redraws for the grabbing cursor and to switch the transition off.
  invalidate();
}

void TwoSidedSlab::move(ui::Event& event) {
  if (!drag_) return;
  // Measured from the press, not from the last move, so the angle depends only on where the
  // pointer is now.
  rotation_ = slab_drag_rotation(drag_->rotation, event.client_x - drag_->x);
  show_rotation();
}

void TwoSidedSlab::release(ui::Event& event) {
  if (!drag_) return;
  // A short press flips the slab from its angle at the press, discarding the small turn made by
  // moves.
  rotation_ = slab_release_rotation(drag_->rotation, event.client_x - drag_->x);
  drag_.reset();
  invalidate();
}

// The rotor's transform is written here, never by a redraw: a drag move then
// costs one style write instead of redrawing both faces and what they hold.
void TwoSidedSlab::show_rotation() {
  if (rotor_.node) dom().set_style(rotor_.node, "transform", "rotateY(" + number_text(rotation_) + "deg)");
}

// Unlike release, this neither flips nor snaps: rotation_ stays as the last move left it.
void TwoSidedSlab::cancel() {
  if (!drag_) return;
  drag_.reset();
  invalidate();
}

}  // namespace velkor::render
