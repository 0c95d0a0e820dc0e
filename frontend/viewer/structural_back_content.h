#pragma once
// Which inscription's metadata is printed on the back of a case.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/structural_types.h"

namespace velkor::viewer {

// The first id among the root's children, else among the retained placements,
// that is neither the front nor the back of the root's pair.
std::optional<std::string> pick_back_content(const model::StructuralGroup* root, std::string_view frontId,
                                             std::string_view backId, const std::vector<model::Placement>& placements);

}  // namespace velkor::viewer
