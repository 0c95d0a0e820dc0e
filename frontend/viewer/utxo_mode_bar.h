#pragma once
// The row above a UTXO that switches between the whole (grid) and one item at
// a time (single), steps through the items and says where it stands.

#include <functional>
#include <optional>
#include <vector>

#include "model/structural_types.h"
#include "services/arrow_keys.h"
#include "ui/element.h"

namespace velkor::viewer {

// The selection is an index into `placements`; none is grid mode.
using SelectionChange = std::function<void(std::optional<std::size_t>)>;

// Where Prev and Next go from item `at` of `count`: they stop at either end.
std::size_t stepped_selection(std::size_t at, std::size_t count, StepDirection direction);

ui::Element utxo_mode_bar(std::optional<std::size_t> selection, const std::vector<model::Placement>& placements,
                          SelectionChange select);

}  // namespace velkor::viewer
