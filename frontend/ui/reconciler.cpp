/*
 * Turns elements into instances and DOM nodes, and later changes both to fit a new drawing.
 * mount() builds a subtree but leaves its top node for the caller to insert; patch() updates an
 * instance whose element has the same type, going down through patch_children() for hosts and
 * render_component() for views. Calls to mounted() and updated() are queued in pending_ rather
 * than made on the way, until take_pending() hands them out.
 */
#include "ui/reconciler.h"

#include <unordered_map>

#include "ui/child_matcher.h"
#include "ui/ordered_run.h"

#include "ui/component.h"
#include "ui/root.h"

namespace velkor::ui {

// A component has no node of its own, so it answers with that of the tree it drew, through however
// many nested components.
NodeId top_node(const Instance& instance) {
  if (instance.element.kind() == ElementKind::Component) {
    return instance.children.empty() ? 0 : top_node(*instance.children.front());
  }
  return instance.node;
}

namespace {

// Answers a pointer so that a missing name differs from an empty value: an attribute newly set to
// "" is still written.
template <class Value>
const Value* find_named(const std::vector<std::pair<std::string, Value>>& list, const std::string& name) {
  for (const auto& [key, value] : list) {
    if (key == name) return &value;
  }
  return nullptr;
}

bool user_may_change(std::string_view property) {
  return property == "value" || property == "checked" || property == "selected";
}

// The element without its children, as kept on the instance.
Element strip(Element element) {
  element.child_list().clear();
  return element;
}

}  // namespace

std::unique_ptr<Instance> Reconciler::mount(Element element, Instance* parent, NodeId dom_parent) {
  auto instance = std::make_unique<Instance>();
  instance->parent = parent;
  instance->dom_parent = dom_parent;
  instance->depth = parent ? parent->depth + 1 : 0;
  switch (element.kind()) {
    case ElementKind::None: break;
    case ElementKind::Text:
      if (auto taken = adoption_ ? adoption_->take_text() : std::nullopt) {
        instance->node = taken->node;
        if (taken->held.text_value() != element.text_value()) dom_.set_text(instance->node, element.text_value());
      } else {
        instance->node = dom_.create_text(element.text_value());
      }
      break;
    case ElementKind::Host: {
      // An adopted node is patched from what it holds, so only what differs is written.
      auto taken = adoption_ ? adoption_->take_element(element.tag()) : std::nullopt;
      // The starting point for patch_host(): what an adopted node already holds, or a bare element
      // for a new node, against which everything counts as changed.
      instance->node = taken ? taken->node : dom_.create_element(element.tag(), element.ns());
      Element held = taken ? std::move(taken->held) : Element::host(element.tag(), element.ns());
      std::vector<Element> children = std::move(element.child_list());
      instance->element = std::move(held);
      patch_host(*instance, element);
      // The parent has taken its node before its children mount, which matches the document order
      // in which the adoption hands nodes out.
      for (auto& child : children) {
        instance->children.push_back(mount(std::move(child), instance.get(), instance->node));
      }
      // The DOM is read here because adopted children may already be in place. A new node has
      // none, so each child's top node is inserted.
      place(instance->children, instance->node, child_nodes(instance->node));
      instance->element = strip(std::move(element));
      return instance;
    }
    case ElementKind::Component: {
      instance->component = element.thunk()->create();
      instance->component->root_ = &root_;
      instance->component->instance_ = instance.get();
      instance->element = std::move(element);
      // Runs after the root is set, so the view can reach its context, and before the first
      // render, so state set here is drawn at once.
      instance->component->created();
      render_component(*instance);
      Component* component = instance->component.get();
      // Queued after the view's own subtree was mounted, so the views inside it get mounted()
      // first. The guard covers a view that is unmounted before the queue runs.
      pending_.push_back([component, guard = Guard(component->alive_)] {
        if (guard) component->mounted();
      });
      return instance;
    }
  }
  instance->element = std::move(element);
  return instance;
}

void Reconciler::patch(Instance& instance, Element element) {
  switch (element.kind()) {
    case ElementKind::None: break;
    case ElementKind::Text:
      if (element.text_value() != instance.element.text_value()) dom_.set_text(instance.node, element.text_value());
      instance.element = std::move(element);
      break;
    case ElementKind::Host: {
      // Taken out first, so the element kept on the instance holds no children; those live on as
      // instances.
      std::vector<Element> children = std::move(element.child_list());
      patch_host(instance, element);
      instance.element = std::move(element);
      patch_children(instance, std::move(children), instance.node);
      break;
    }
    case ElementKind::Component: {
      // update() has to run even when no redraw follows, since it is what hands the view its new
      // props. On false the drawn tree stays as it is and updated() is not queued.
      const bool redraw = element.thunk()->update(*instance.component);
      instance.element = std::move(element);
      if (!redraw) break;
      render_component(instance);
      after_update(*instance.component);
      break;
    }
  }
}

// Compares with instance.element, so callers replace that only afterwards.
void Reconciler::patch_host(Instance& instance, Element& element) {
  const Element& old = instance.element;
  NodeId node = instance.node;

  if (element.class_value() != old.class_value()) {
    if (element.class_value().empty()) {
      dom_.remove_attribute(node, "class");
    } else {
      dom_.set_attribute(node, "class", element.class_value());
    }
  }
  for (const auto& [name, value] : element.attributes()) {
    const std::string* before = find_named(old.attributes(), name);
    if (!before || *before != value) dom_.set_attribute(node, name, value);
  }
  for (const auto& [name, value] : old.attributes()) {
    if (!find_named(element.attributes(), name)) dom_.remove_attribute(node, name);
  }
  // Properties a user changes (an input's value, a box's checked state) are set
  // on every pass, and the backend skips values the node already has; the others
  // change only here, so an unchanged one is neither written nor read back.
  for (const auto& [name, value] : element.properties()) {
    const PropValue* before = find_named(old.properties(), name);
    if (before && *before == value && !user_may_change(name)) continue;
    dom_.set_property(node, name, value);
  }
  for (const auto& [name, value] : element.styles()) {
    const std::string* before = find_named(old.styles(), name);
    if (!before || *before != value) dom_.set_style(node, name, value);
  }
  for (const auto& [name, value] : old.styles()) {
    if (!find_named(element.styles(), name)) dom_.set_style(node, name, "");
  }
  // Function objects cannot be compared, so handlers are set again on every pass.
  for (const auto& [type, handler] : element.handlers()) dom_.set_handler(node, type, handler);
  for (const auto& [type, handler] : old.handlers()) {
    if (!find_named(element.handlers(), type)) dom_.set_handler(node, type, nullptr);
  }
  if (old.ref_target() != element.ref_target()) {
    // Cleared only while it still names this node: when a ref moves to another element that was
    // patched earlier in the pass, it already holds the new node.
    if (old.ref_target() && old.ref_target()->node == node) old.ref_target()->node = 0;
  }
  if (element.ref_target()) element.ref_target()->node = node;
}

void Reconciler::patch_children(Instance& parent, std::vector<Element> elements, NodeId dom_parent) {
  std::vector<std::unique_ptr<Instance>> old = std::move(parent.children);
  ChildMatcher matcher(old);
  // Which kept children had a node in the parent before their patch; the
  // runtime alone writes below its nodes, so the DOM need not be read back.
  std::vector<const Instance*> kept(old.size(), nullptr);
  std::vector<NodeId> placed_before(old.size(), 0);
  // Read before any patch, because patching a view can change its top node.
  for (std::size_t i = 0; i < old.size(); ++i) placed_before[i] = top_node(*old[i]);
  std::vector<std::unique_ptr<Instance>> next;
  next.reserve(elements.size());
  for (Element& element : elements) {
    if (auto match = matcher.take(element)) {
      // Noted before the move below empties the slot in `old`. The instance itself stays at the
      // same address.
      kept[*match] = old[*match].get();
      patch(*old[*match], std::move(element));
      next.push_back(std::move(old[*match]));
    } else {
      next.push_back(mount(std::move(element), &parent, dom_parent));
    }
  }
  // Slots still filled are the children no new element matched. They go only after the new ones
  // are mounted, so ids released here cannot be given to those.
  for (auto& left : old) {
    if (left) unmount(*left, Detach::Yes);
  }
  parent.children = std::move(next);
  if (parent.element.kind() != ElementKind::Host) return;
  // A kept view that drew a new top node put it where its old one stood; one
  // that drew nothing before has nothing in place yet.
  std::vector<NodeId> present;
  present.reserve(old.size());
  for (std::size_t i = 0; i < old.size(); ++i) {
    if (!kept[i] || !placed_before[i]) continue;
    if (NodeId node = top_node(*kept[i])) present.push_back(node);
  }
  place(parent.children, dom_parent, present);
}

std::vector<NodeId> Reconciler::child_nodes(NodeId dom_parent) const {
  std::vector<NodeId> nodes;
  for (NodeId node = dom_.first_child(dom_parent); node; node = dom_.next_sibling(node)) nodes.push_back(node);
  return nodes;
}

// Puts the children's top nodes in order with few insertions. With A, B, C present and C, A, B
// wanted, the positions are 2, 0, 1: A and B stay, and C is inserted before A.
void Reconciler::place(const std::vector<std::unique_ptr<Instance>>& children, NodeId dom_parent,
                       const std::vector<NodeId>& present) {
  std::vector<NodeId> wanted;
  wanted.reserve(children.size());
  for (const auto& child : children) {
    if (NodeId node = top_node(*child)) wanted.push_back(node);
  }
  std::unordered_map<NodeId, int> current;
  int index = 0;
  for (NodeId node : present) current[node] = index++;
  std::vector<int> positions;
  positions.reserve(wanted.size());
  for (NodeId node : wanted) {
    auto found = current.find(node);
    // Children that draw nothing were left out above; -1 marks a node that is not in the parent
    // yet and must be inserted.
    positions.push_back(found == current.end() ? -1 : found->second);
  }
  std::vector<bool> stays = in_longest_ordered_run(positions);
  // From the back, so the node each insertion goes before is already in place.
  NodeId before = 0;
  for (std::size_t i = wanted.size(); i-- > 0;) {
    if (!stays[i]) dom_.insert_before(dom_parent, wanted[i], before);
    before = wanted[i];
  }
}

void Reconciler::render_component(Instance& instance) {
  // Cleared before render(), so a mark set while it runs is not wiped.
  instance.dirty = false;
  Element rendered = instance.component->render();
  if (!instance.children.empty() && instance.children.front()->element.same_type(rendered)) {
    patch(*instance.children.front(), std::move(rendered));
    return;
  }
  // The new tree is mounted and put in place before the old one goes, so a
  // backend that reuses the ids of released nodes cannot hand it the old id.
  auto replacement = mount(std::move(rendered), &instance, instance.dom_parent);
  if (!instance.children.empty()) {
    Instance& old = *instance.children.front();
    NodeId old_top = top_node(old);
    NodeId new_top = top_node(*replacement);
    // Needs both nodes: if the old tree drew nothing there is no place to copy, and the insertion
    // is left to the caller.
    if (old_top && new_top) dom_.insert_before(instance.dom_parent, new_top, old_top);
    unmount(old, Detach::Yes);
    instance.children.clear();
  }
  instance.children.push_back(std::move(replacement));
}

// Redraws one view without its parent, so no place() pass follows and a first node has to be put
// in position here.
void Reconciler::redraw(Instance& instance) {
  NodeId before = top_node(instance);
  render_component(instance);
  NodeId after = top_node(instance);
  // A view that drew nothing before has no old node to stand in for.
  if (after && !before) dom_.insert_before(instance.dom_parent, after, next_dom_sibling(instance));
  after_update(*instance.component);
}

void Reconciler::after_update(Component& component) {
  pending_.push_back([&component, guard = Guard(component.alive_)] {
    if (guard) component.updated();
  });
}

// Climbs to the nearest host, since a component has at most one child and so no siblings to offer.
// Later siblings that draw nothing are skipped; 0 means append.
NodeId Reconciler::next_dom_sibling(const Instance& instance) const {
  const Instance* current = &instance;
  while (current->parent) {
    const Instance* parent = current->parent;
    if (parent->element.kind() == ElementKind::Host) {
      bool after = false;
      for (const auto& sibling : parent->children) {
        if (after) {
          if (NodeId node = top_node(*sibling)) return node;
        } else if (sibling.get() == current) {
          after = true;
        }
      }
      return 0;
    }
    current = parent;
  }
  return 0;
}

void Reconciler::unmount(Instance& instance, Detach detach) {
  if (instance.component) {
    // Called while the view's nodes and children still exist, and before its children get theirs.
    instance.component->unmounting();
    for (auto& child : instance.children) unmount(*child, detach);
    // Only now: a child's unmounting() may have queued this view for redraw.
    root_.forget(instance);
    // Expires the view's guards, so queued mounted() and updated() calls and guarded callbacks do
    // nothing from here on.
    instance.component->alive_.reset();
    return;
  }
  if (!instance.node) return;
  Ref* ref = instance.element.ref_target();
  if (ref && ref->node == instance.node) ref->node = 0;
  // The children leave the document along with this node, so they are not removed one by one, but
  // each is still unmounted and its node released.
  for (auto& child : instance.children) unmount(*child, Detach::No);
  if (detach == Detach::Yes) dom_.remove(instance.node);
  dom_.release(instance.node);
}

// Leaves an empty queue behind, so work queued while the caller runs these lands in a new list.
std::vector<std::function<void()>> Reconciler::take_pending() { return std::exchange(pending_, {}); }

}  // namespace velkor::ui
