/*
 * Draws the suitcase and runs its lid and shelf. A redraw builds the storage boxes, lid, shelf and
 * overlay, while the lid's angle and the shelf's visibility are written straight to the nodes,
 * after each redraw and during drags. Pointer events on the overlay go through press, move and
 * finish to turn_lid, which decides between a redraw and plain style writes. The scroll offset
 * selects the cards that exist, so scrolling redraws only when that selection changes.
 */
#include "render/suitcase_runtime.h"

#include "core/css_units.h"
#include "render/runtime_asset.h"
#include "render/runtime_canvas.h"
#include "render/shelf_window.h"
#include "render/storage_slot.h"
#include "services/services.h"
#include "ui/scroll_region.h"

namespace velkor::render {

namespace {

using js::number_text;

ui::Element positioned(double left, double top, double width, double height) {
  return ui::h("div")
      .style("left", js::px(left))
      .style("top", js::px(top))
      .style("width", js::px(width))
      .style("height", js::px(height));
}

// An empty text counts as missing, so a blank serial still yields a usable title or label.
std::string non_empty_or(const std::optional<std::string>& text, std::string fallback) {
  return text && !text->empty() ? *text : fallback;
}

ui::Element storage_box(const RuntimeChild& child, const StorageSlot& slot, const std::string& case_picture) {
  return positioned(slot.x, slot.y, slot.width, slot.height)
      .key(runtime_child_key(child))
      .cls("suitcase-slot")
      .attr("title", non_empty_or(child.serial, child.id))
      .attr("data-structural-number", number_text(child.number))
      .style("z-index", number_text(slot.z_index))
      .child(
          ui::h("img").cls("velkor-slot-picture").attr_if(!case_picture.empty(), "src", case_picture).attr("alt", ""));
}

}  // namespace

// Built on first use and kept until props_changed drops it, so drags and scrolling do not rebuild
// the list.
const std::vector<RuntimeChild>& SuitcaseRuntime::children() {
  if (!children_) children_ = runtime_children(props().logicalComposition);
  return *children_;
}

void SuitcaseRuntime::props_changed(const RuntimeProps& /*old*/) {
  children_.reset();
  // The overlay drawn next has no pointer handlers, so finish could not end this drag; left set,
  // it would make press ignore every later pointer.
  if (!props().interactive) drag_.reset();
}

ui::Element SuitcaseRuntime::render() {
  const auto& p = props();
  const auto& api = context<Services>().api;
  // Read before anything else is built, since the lid, shelf and storage boxes below all use
  // parameters_.
  parameters_ = p.spec.suitcase;
  // Only the first drawing closes the lid; later ones, also after new props, keep its current
  // angle.
  if (!lid_) lid_ = closed_lid(parameters_);

  auto canvas = runtime_canvas(p.size).cls("suitcase-canvas");
  canvas.child(canvas_picture(runtime_asset_address(api, p.spec.assets.storage)).key("storage"));
  std::string case_picture = runtime_asset_address(api, p.spec.assets.caseTemplate);
  for (const auto& child : children()) {
    // A child whose number has no storage slot is left out here but still gets its place on the
    // shelf.
    if (auto slot = storage_slot(parameters_, child.number)) canvas.child(storage_box(child, *slot, case_picture));
  }
  canvas.child(lid().key("lid"));
  canvas.child(drag_overlay().key("overlay"));
  return runtime_outer_box(p.size).cls("suitcase-runtime").child(std::move(canvas));
}

ui::Element SuitcaseRuntime::lid() {
  const auto& api = context<Services>().api;
  auto lid =
      ui::h("div").cls("suitcase-lid").style("transform-origin", "50% " + js::px(parameters_.hingeY)).ref(&lid_node_);
  lid.child(
      canvas_picture(runtime_asset_address(api, props().spec.assets.lidClosed)).key("closed").cls("velkor-lid-closed"));
  lid.child(canvas_picture(runtime_asset_address(api, props().spec.assets.lidOpen)).key("open").cls("velkor-lid-open"));
  lid.child(shelf().key("shelf"));
  // With fewer than two children there is nothing to step to.
  if (lid_->open && children().size() >= 2) {
    lid.child(shelf_button(-1).key("previous"));
    lid.child(shelf_button(+1).key("next"));
  }
  return lid;
}

ui::Element SuitcaseRuntime::shelf() {
  const auto& list = children();
  // The strip has its full width even when closed or only partly filled, so the scroll range does
  // not depend on which cards exist.
  auto content = ui::h("div").cls("suitcase-shelf-content").style("width", js::px(shelf_content_width(list.size())));
  if (lid_->open) {
    // Cards are made only while the lid is open, and only those in the window around scroll_.
    auto range = shelf_window(list.size(), parameters_.shelf_window, scroll_);
    for (std::size_t i = range.first; i < range.end; ++i) content.child(shelf_card(list[i], i));
  }
  return ui::scroll_region(ui::h("div").cls("suitcase-shelf"), "Suitcase shelf")
      .on("scroll", [this](ui::Event&) { scrolled(); })
      .ref(&shelf_)
      .child(std::move(content));
}

ui::Element SuitcaseRuntime::shelf_card(const RuntimeChild& child, std::size_t position) const {
  auto holder = child_holder(non_empty_or(child.serial, "Case " + number_text(child.number)));
  // Without a renderer the holder stays empty, but the card keeps its size and place.
  if (props().renderChild) holder.child(props().renderChild(child.logicalComposition, shelf_card_height));
  // The card's box stays inline: it is the one the shelf's scroll arithmetic counts with.
  return positioned(shelf_card_left(position), 9, shelf_card_width, shelf_card_height)
      .key(runtime_child_key(child))
      .cls("suitcase-card")
      .attr("data-structural-number", number_text(child.number))
      .child(std::move(holder));
}

// The sign of direction picks the class, label and arrow, and the same value goes on to
// scroll_shelf.
ui::Element SuitcaseRuntime::shelf_button(int direction) {
  bool next = direction > 0;
  return ui::h("button")
      .cls(next ? "suitcase-next" : "suitcase-previous")
      .attr("type", "button")
      .attr("aria-label", next ? "Next suitcase case" : "Previous suitcase case")
      .on("pointerdown", [](ui::Event& e) { e.stop_propagation(); })
      .on("click",
          [this, direction](ui::Event& e) {
            e.stop_propagation();
            scroll_shelf(direction);
          })
      .text(next ? "›" : "‹");
}

ui::Element SuitcaseRuntime::drag_overlay() {
  bool interactive = props().interactive;
  auto overlay = ui::h("div")
                     .cls("suitcase-overlay")
                     // aria-label is not allowed on a plain div; a group may carry it.
                     .attr("role", "group")
                     .attr("aria-label", "Open or close suitcase")
                     .style("cursor", interactive ? "grab" : "default")
                     .style("pointer-events", interactive ? "auto" : "none")
                     .ref(&overlay_);
  // A suitcase that is not interactive gets no pointer handlers at all.
  if (!interactive) return overlay;
  return std::move(overlay)
      .on("pointerdown", [this](ui::Event& e) { press(e); })
      .on("pointermove", [this](ui::Event& e) { move(e); })
      .on("pointerup", [this](ui::Event& e) { finish(e); })
      .on("pointercancel", [this](ui::Event& e) { finish(e); });
}

void SuitcaseRuntime::press(const ui::Event& event) {
  // A pointer that goes down while another one drags is not the primary one.
  if (drag_) return;
  drag_ = Drag{event.pointer_id, event.client_y};
  // Capture keeps the moves and the release coming to the overlay when the pointer leaves it.
  if (overlay_.node) dom().set_pointer_capture(overlay_.node, event.pointer_id);
}

// One pixel up asks for one degree more: from y 300 to 290, dy is -10 and the angle passed on is
// 10 larger. y is updated each time, so every move adds only its own travel.
void SuitcaseRuntime::move(const ui::Event& event) {
  if (!drag_ || event.pointer_id != drag_->pointer_id) return;
  double dy = event.client_y - drag_->y;
  drag_->y = event.client_y;
  turn_lid(set_lid_angle(parameters_, *lid_, lid_->angle - dy));
}

// Ends the drag for pointerup and pointercancel alike. Clearing drag_ first means a second end
// event for the same pointer does nothing.
void SuitcaseRuntime::finish(const ui::Event& event) {
  if (!drag_ || event.pointer_id != drag_->pointer_id) return;
  drag_.reset();
  if (overlay_.node) dom().release_pointer_capture(overlay_.node, event.pointer_id);
  turn_lid(release_lid(parameters_, *lid_));
}

bool SuitcaseRuntime::shelf_shown(const LidState& lid) const { return lid.angle >= parameters_.shelf_hide_below_angle; }

// The lid's transform and the shelf's visibility are written here, never by a
// redraw: only the open flag, which makes or removes the cards, redraws. A
// move across the shelf threshold costs a style write, not a new shelf.
void SuitcaseRuntime::turn_lid(LidState next) {
  // All three comparisons need the old state, so they come before lid_ is replaced.
  bool redraw = next.open != lid_->open;
  bool hides = shelf_shown(*lid_) && !shelf_shown(next);
  bool shows = !shelf_shown(*lid_) && shelf_shown(next);
  lid_ = next;
  // Runs before the redraw is requested, so that the new cards are chosen from offset 0.
  if (hides) forget_shelf_scroll();
  // The direct writes can be skipped here because updated() calls show_lid after the redraw.
  if (redraw) return invalidate();
  show_lid_angle();
  if (hides || shows) show_shelf();
}

// Called after mounting and after each redraw, since render sets neither the transform nor the
// visibility.
void SuitcaseRuntime::show_lid() {
  show_lid_angle();
  show_shelf();
}

void SuitcaseRuntime::scroll_shelf(int direction) {
  // The buttons can outlast a closing shelf; they then do nothing.
  if (shelf_.node && shelf_shown(*lid_)) {
    dom().scroll_by(shelf_.node, direction * shelf_pitch, 0, ui::ScrollBehavior::Smooth);
  }
}

// Does nothing until the lid has a node.
void SuitcaseRuntime::show_lid_angle() {
  if (lid_node_.node) dom().set_style(lid_node_.node, "transform", "rotateX(" + number_text(lid_->angle) + "deg)");
}

// The arrow keys scroll the shelf while it shows.
void SuitcaseRuntime::show_shelf() {
  bool shown = shelf_.node && shelf_shown(*lid_);
  if (shelf_.node) dom().set_style(shelf_.node, "visibility", shown ? "" : "hidden");
  // Dropping the claim gives up the arrow keys. It is taken only when none is held, because this
  // runs after every redraw.
  if (!shown) {
    arrow_keys_.reset();
  } else if (!arrow_keys_) {
    arrow_keys_ = context<Services>().arrows.claim(
        [this](StepDirection direction) { scroll_shelf(direction == StepDirection::Next ? +1 : -1); });
  }
}

// A shelf that goes away takes its scroll offset with it; the next one starts at 0.
void SuitcaseRuntime::forget_shelf_scroll() {
  // Nothing to undo at offset 0, or without a node to scroll.
  if (scroll_ == 0 || !shelf_.node) return;
  dom().scroll_by(shelf_.node, -scroll_, 0, ui::ScrollBehavior::Instant);
  std::size_t count = children().size();
  // Compared before scroll_ is cleared. With ten children and a window of 3, going from 1600 to 0
  // changes [1, 4) to [0, 3), so the cards must be redrawn.
  bool window_moves =
      shelf_window(count, parameters_.shelf_window, 0) != shelf_window(count, parameters_.shelf_window, scroll_);
  // Set here rather than left to the scroll event, so that a redraw before that event already uses
  // 0.
  scroll_ = 0;
  if (window_moves) invalidate();
}

// Takes the offset from the node and redraws only if the window moved. With ten children and a
// window of 3, offsets from 1514 to just under 2250 all give [1, 4), so scrolling between them
// costs no redraw.
void SuitcaseRuntime::scrolled() {
  if (!shelf_.node) return;
  double left = dom().scroll(shelf_.node).left;
  std::size_t count = children().size();
  bool window_moves =
      shelf_window(count, parameters_.shelf_window, left) != shelf_window(count, parameters_.shelf_window, scroll_);
  scroll_ = left;
  if (window_moves) invalidate();
}

}  // namespace velkor::render
