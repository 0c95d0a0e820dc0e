#include "render/album_runtime.h"

#include "core/css_units.h"
#include "render/runtime_asset.h"
#include "render/runtime_canvas.h"
#include "services/services.h"

namespace velkor::render {

namespace {

using js::number_text;

const std::string turn_transition = "transform 620ms cubic-bezier(.22,.72,.18,1)";

struct RoleLook {
  std::string transform;
  std::string opacity;
  std::string zIndex;
};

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
  if (render_child) holder.child(render_child(child.logicalComposition, 1988));
  return ui::h("div")
      .key(runtime_child_key(child))
      .cls("album-page")
      .attr("data-structural-number", number_text(child.number))
      .style("position", "absolute")
      .style("left", "30px")
      .style("top", "30px")
      .style("width", "1988px")
      .style("height", "1988px")
      .style("transform-origin", "left center")
      .style("transform-style", "preserve-3d")
      .style("transform", look.transform)
      .style("opacity", look.opacity)
      .style("z-index", look.zIndex)
      .style("transition", turn_transition + ", opacity 480ms ease")
      .style("overflow", "visible")
      // A page swinging over in 3D passes in front of the arrow bar whatever its z-index says; letting the
      // pointer through keeps a quick second click on an arrow from landing on the turning page.
      .style("pointer-events", "none")
      .child(std::move(holder));
}

ui::Element arrow(std::string label, std::function<void()> step) {
  return ui::h("button")
      .attr("type", "button")
      .on("click", [step = std::move(step)](ui::Event&) { step(); })
      .text(label);
}

}  // namespace

const std::vector<RuntimeChild>& AlbumRuntime::children() {
  if (!children_) children_ = runtime_children(props().logicalComposition);
  return *children_;
}

void AlbumRuntime::props_changed(const RuntimeProps& /*old*/) { children_.reset(); }

void AlbumRuntime::step(int direction) {
  state_ = step_album(children(), state_, direction);
  invalidate();
}

void AlbumRuntime::toggle_cover() {
  state_ = toggle_album_cover(children(), state_);
  invalidate();
}

ui::Element AlbumRuntime::render() {
  const auto& p = props();
  const auto& api = context<Services>().api;
  const auto& list = children();
  AlbumParameters parameters = read_album_parameters(p.spec);

  auto canvas = runtime_canvas(p.size)
                    .cls("album-canvas")
                    .style("perspective", js::px(parameters.perspective))
                    .style("perspective-origin", "50% 50%");
  if (state_.open) {
    canvas.child(canvas_picture(spec_asset_address(api, p.spec, "pageBackplate"))
                     .key("backplate")
                     .cls("album-backplate")
                     .style("object-fit", "contain")
                     .style("z-index", "10"));
  }
  auto window = page_window(list, state_, parameters);
  for (std::size_t i = window.first; i < window.end; ++i) {
    const auto& child = list[i];
    canvas.child(
        page_box(child, role_look(page_role(list, state_, child.number), parameters.turnAngle), p.renderChild));
  }
  canvas.child(ui::h("div")
                   .key("cover")
                   .cls("album-cover")
                   .attr("role", "button")
                   .attr("tabindex", "0")
                   .attr("aria-label", "Open or close album")
                   .style("position", "absolute")
                   .style("left", "0")
                   .style("top", "0")
                   .style("width", js::px(runtime_canvas_size))
                   .style("height", js::px(runtime_canvas_size))
                   .style("z-index", "500")
                   .style("transform-origin", "left center")
                   .style("transform-style", "preserve-3d")
                   .style("transform", "rotateY(" + number_text(state_.open ? parameters.turnAngle : 0) + "deg)")
                   .style("transition", turn_transition)
                   .style("cursor", "pointer")
                   .style("pointer-events", state_.open ? "none" : "auto")
                   .style("overflow", "visible")
                   .on("click", [this](ui::Event&) { toggle_cover(); })
                   .child(canvas_picture(spec_asset_address(api, p.spec, "cover")).style("object-fit", "contain")));
  if (state_.open) {
    canvas.child(ui::h("div")
                     .key("arrows")
                     .cls("album-arrows")
                     .style("position", "absolute")
                     .style("left", "1024px")
                     .style("bottom", "35px")
                     .style("transform", "translateX(-50%)")
                     .style("z-index", "600")
                     .style("display", "flex")
                     .style("gap", "160px")
                     .child(arrow("‹", [this] { step(-1); }))
                     .child(arrow("›", [this] { step(+1); })));
  }
  return runtime_outer_box(p.size)
      .cls("album-runtime")
      .on("wheel",
          [this](ui::Event& e) {
            // Every wheel event is one step, and never scrolls the page behind.
            e.prevent_default();
            step(e.delta_y > 0 ? +1 : -1);
          })
      .child(std::move(canvas));
}

}  // namespace velkor::render
