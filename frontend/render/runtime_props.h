#pragma once
// What a runtime object (suitcase, album) is given: the root's spec and
// structural group, its size, and how to draw one child.

#include <functional>
#include <optional>

#include "model/structural_types.h"
#include "ui/element.h"

namespace velkor::render {

// Draws one child from its structural group in a square of `size` CSS pixels.
using ChildRenderer = std::function<ui::Element(const model::StructuralGroup&, double size)>;

struct RuntimeProps {
  model::SpecRecord spec;                                    // the root's content-spec record
  std::optional<model::StructuralGroup> logicalComposition;  // none: the root has no children
  double size = 0;
  ChildRenderer renderChild;  // may be empty: children are then drawn empty
  bool interactive = true;    // the suitcase lid can be dragged
};

}  // namespace velkor::render
