#pragma once
// The mounted form of an element: what the reconciler keeps between redraws.

#include <memory>
#include <vector>

#include "ui/element.h"

namespace velkor::ui {

struct Instance {
  Element element;  // as last drawn, without its children
  NodeId node = 0;  // the DOM node of a host or text element
  NodeId dom_parent = 0;
  std::unique_ptr<Component> component;
  std::vector<std::unique_ptr<Instance>> children;  // a component has at most one
  Instance* parent = nullptr;
  int depth = 0;
  bool dirty = false;
};

// The first DOM node an instance puts into its parent, or 0 when it draws nothing.
NodeId top_node(const Instance& instance);

}  // namespace velkor::ui
