/*
 * Builds the mode row without keeping state: the selection and placements passed in decide which
 * buttons are enabled, which mode is bold and what the caption says. A click only passes the new
 * index, or none for the grid, to `select`, and the owner has to store it and draw again.
 */
#include "viewer/utxo_mode_bar.h"

#include <algorithm>

#include "core/js_value.h"

namespace velkor::viewer {

namespace {

ui::Element mode_button(std::string label, bool disabled, std::function<void()> action) {
  return ui::h("button")
      .cls("velkor-utxo-mode")
      .attr("type", "button")
      .prop("disabled", disabled)
      .text(std::move(label))
      .on("click", [action = std::move(action)](ui::Event&) { action(); });
}

std::string caption(std::optional<std::size_t> selection, const std::vector<model::Placement>& placements) {
  // Indexes unchecked; utxo_mode_bar has already dropped a selection past the end.
  if (selection) return "offset " + js::number_text(placements[*selection].offset);
  std::size_t count = placements.size();
  return std::to_string(count) + " item" + (count == 1 ? "" : "s") + " in UTXO";
}

}  // namespace

std::size_t stepped_selection(std::size_t at, std::size_t count, StepDirection direction) {
  // Stops at 0 explicitly, since subtracting from an unsigned 0 would wrap around.
  if (direction == StepDirection::Previous) return at == 0 ? 0 : at - 1;
  // With 3 items, stepping on from 2 gives min(2, 3) = 2; an empty list gives 0.
  return std::min(count == 0 ? 0 : count - 1, at + 1);
}

ui::Element utxo_mode_bar(std::optional<std::size_t> selection, const std::vector<model::Placement>& placements,
                          SelectionChange select) {
  if (selection && *selection >= placements.size()) selection.reset();
  std::size_t count = placements.size();
  bool grid = !selection;
  // In grid mode the 0 is a mere filler, as Prev and Next are disabled then.
  std::size_t at = selection.value_or(0);
  return ui::h("div")
      .cls("velkor-utxo-mode-bar")
      .child(mode_button("Grid", false, [select] { select(std::nullopt); }).style("font-weight", grid ? "700" : "400"))
      .child(mode_button("Single", count == 0, [select] { select(0); }).style("font-weight", grid ? "400" : "700"))
      .child(mode_button("Prev", grid || at == 0,
                         [select, at, count] { select(stepped_selection(at, count, StepDirection::Previous)); }))
      .child(mode_button("Next", grid || at + 1 >= count,
                         [select, at, count] { select(stepped_selection(at, count, StepDirection::Next)); }))
      .child(ui::h("span").cls("velkor-utxo-caption").text(caption(selection, placements)));
}

}  // namespace velkor::viewer
