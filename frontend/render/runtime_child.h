#pragma once
// The children of a runtime root, read from its structural group and ordered
// by number. The number places a child in storage and orders shelf and pages.

#include <optional>
#include <string>
#include <vector>

#include "model/structural_types.h"

namespace velkor::render {

struct RuntimeChild {
  std::string id;
  double number = 1;  // finite, at least 1
  std::optional<std::string> serial;
  model::StructuralGroup logicalComposition;
};

// Children without a usable number (finite, at least 1) or without any id are
// left out; equal numbers keep their order.
std::vector<RuntimeChild> runtime_children(const std::optional<model::StructuralGroup>& root);

// The key that keeps a child's slot, card or page (and its loaded view) while
// number and id stay.
std::string runtime_child_key(const RuntimeChild& child);

}  // namespace velkor::render
