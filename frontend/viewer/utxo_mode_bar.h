#pragma once
// The row above a UTXO that switches between the whole (grid) and one item at
// a time (single), steps through the items and says where it stands.

#include <functional>
#include <optional>
#include <vector>

#include "model/structural_types.h"
#include "ui/element.h"

namespace velkor::viewer {

// The selection is an index into `placements`; none is grid mode.
using SelectionChange = std::function<void(std::optional<std::size_t>)>;

ui::Element utxo_mode_bar(std::optional<std::size_t> selection, const std::vector<model::Placement>& placements,
                          SelectionChange select);

}  // namespace velkor::viewer
