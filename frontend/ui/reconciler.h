#pragma once
// Diffs a new element tree against the mounted one and patches the DOM.
// Matching keeps an instance (its state and its DOM) while kind, type and key
// stay; children are matched at their position first, then by key and type.

#include <functional>
#include <memory>
#include <vector>

#include "ui/adoption.h"
#include "ui/instance.h"

namespace velkor::ui {

class Root;

// Whether an unmounted instance's top node leaves its parent node too; below
// that node nothing needs detaching.
enum class Detach { Yes, No };

class Reconciler {
 public:
  Reconciler(Dom& dom, Root& root) : dom_(dom), root_(root) {}

  std::unique_ptr<Instance> mount(Element element, Instance* parent, NodeId dom_parent);
  // Patches `instance` to `element`, which must have the same type.
  void patch(Instance& instance, Element element);
  void unmount(Instance& instance, Detach detach);
  // Redraws a component on its own (its state changed).
  void redraw(Instance& instance);
  // Puts the children's top nodes into `dom_parent` in order, moving only the
  // nodes outside the longest run that is already in order. `present` lists the
  // nodes already in `dom_parent`, in their order.
  void place(const std::vector<std::unique_ptr<Instance>>& children, NodeId dom_parent,
             const std::vector<NodeId>& present);

  // Mount callbacks collected during a pass; run after the DOM is patched.
  std::vector<std::function<void()>> take_pending();

  // While set, mounting takes existing nodes from `adoption` before it makes new ones.
  void set_adoption(Adoption* adoption) { adoption_ = adoption; }

 private:
  void patch_children(Instance& parent, std::vector<Element> elements, NodeId dom_parent);
  void patch_host(Instance& instance, Element& element);
  void render_component(Instance& instance);
  NodeId next_dom_sibling(const Instance& instance) const;
  std::vector<NodeId> child_nodes(NodeId dom_parent) const;
  void after_update(Component& component);

  Dom& dom_;
  Root& root_;
  std::vector<std::function<void()>> pending_;
  Adoption* adoption_ = nullptr;
};

}  // namespace velkor::ui
