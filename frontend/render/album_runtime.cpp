/*
 * Draws an album as a cover, a window of pages and step arrows, and moves through it by wheel,
 * arrow keys, buttons and cover clicks. Each input goes through step() or toggle_cover(), which
 * replace state_ with a value computed by the stepping functions and invalidate the view. render()
 * then derives the picture from the props, children() and state_. After a mount or update,
 * claim_arrow_keys() brings the keyboard claim in line with state_.open.
 */
#include "render/album_runtime.h"

#include "core/css_units.h"
#include "render/runtime_asset.h"
#include "render/runtime_canvas.h"
#include "services/services.h"

namespace velkor::render {

namespace {

using js::number_text;

struct RoleLook {
  std::string transform;
  std::string opacity;
  std::string z_index;
};

// Turned pages stack above the current one and coming pages below it (150, 140, 120). Coming
// leaves the switch, so the last return serves it and the function has a value on every path.
RoleLook role_look(PageRole role, double turn_angle) {
  switch (role) {
    case PageRole::Turned:
      return {"translate3d(-12px,-7px,3px) rotateY(" + number_text(turn_angle) + "deg)", "0.88", "150"};
    case PageRole::Current: return {"translate3d(0,0,0) rotateY(0deg)", "1", "140"};
    case PageRole::Coming: break;
  }
  return {"translate3d(12px,-7px,-34px) rotateY(6deg) scale(.975)", "0.9", "120"};
}

ui::Element page_box(const RuntimeChild& child, const RoleLook& look, const ChildRenderer& render_child) {
  auto holder = child_holder("Album page " + number_text(child.number));
  // Without a renderer the page still gets its holder, only with no content.
  if (render_child) holder.child(render_child(child.logicalComposition, 1988));
  return ui::h("div")
      .key(runtime_child_key(child))
      .cls("album-page")
      .attr("data-structural-number", number_text(child.number))
      .style("transform", look.transform)
      .style("opacity", look.opacity)
      .style("z-index", look.z_index)
      .child(std::move(holder));
}

ui::Element arrow(std::string label, std::function<void()> step) {
  return ui::h("button")
      .attr("type", "button")
      .on("click", [step = std::move(step)](ui::Event&) { step(); })
      .text(label);
}

}  // namespace

// Builds the list on first use after a props change and then reuses it; the reference is good
// until props_changed() resets the list.
const std::vector<RuntimeChild>& AlbumRuntime::children() {
  if (!children_) children_ = runtime_children(props().logicalComposition);
  return *children_;
}

// state_ survives new props: a chosen number that the new list lacks falls back to position 0 in
// current_page_position().
void AlbumRuntime::props_changed(const RuntimeProps& /*old*/) { children_.reset(); }

void AlbumRuntime::step(int direction) {
  state_ = step_album(children(), state_, direction);
  invalidate();
}

void AlbumRuntime::claim_arrow_keys() {
  // An existing claim is kept through later updates, so one is made per opening, and closing the
  // album drops it.
  if (!state_.open) {
    arrow_keys_.reset();
  } else if (!arrow_keys_) {
    arrow_keys_ = context<Services>().arrows.claim(
        [this](StepDirection direction) { step(direction == StepDirection::Next ? +1 : -1); });
  }
}

void AlbumRuntime::toggle_cover() {
  state_ = toggle_album_cover(children(), state_);
  invalidate();
}

ui::Element AlbumRuntime::render() {
  const auto& p = props();
  const auto& api = context<Services>().api;
  const auto& list = children();
  const model::AlbumParameters& parameters = p.spec.album;

  auto canvas = runtime_canvas(p.size).cls("album-canvas").style("perspective", js::px(parameters.perspective));
  if (state_.open) {
    canvas.child(canvas_picture(runtime_asset_address(api, p.spec.assets.pageBackplate))
                     .key("backplate")
                     .cls("album-backplate"));
  }
  // The range is empty while the album is closed, so nothing but the cover is drawn then.
  auto window = page_window(list, state_, parameters);
  for (std::size_t i = window.first; i < window.end; ++i) {
    const auto& child = list[i];
    canvas.child(
        page_box(child, role_look(page_role(list, state_, child.number), parameters.turnAngle), p.renderChild));
  }
  // While open the cover ignores the pointer, so with the mouse the album is closed by stepping
  // back from its first page.
  canvas.child(
      ui::h("div")
          .key("cover")
          .cls("album-cover")
          .attr("role", "button")
          .attr("tabindex", "0")
          .attr("aria-label", "Open or close album")
          .style("transform", "rotateY(" + number_text(state_.open ? parameters.turnAngle : 0) + "deg)")
          .style("pointer-events", state_.open ? "none" : "auto")
          .on("click", [this](ui::Event&) { toggle_cover(); })
          .child(canvas_picture(runtime_asset_address(api, p.spec.assets.cover)).cls("velkor-album-cover-picture")));
  if (state_.open) {
    auto arrows = ui::h("div").key("arrows").cls("album-arrows");
    arrows.child(arrow("‹", [this] { step(-1); })).child(arrow("›", [this] { step(+1); }));
    canvas.child(std::move(arrows));
  }
  return runtime_outer_box(p.size)
      .cls("album-runtime")
      .on("wheel",
          [this](ui::Event& e) {
            // Every wheel event is one step, and never scrolls the page behind.
            e.prevent_default();
            // On a closed album either direction opens it at the first page.
            step(e.delta_y > 0 ? +1 : -1);
          })
      .child(std::move(canvas));
}

}  // namespace velkor::render
