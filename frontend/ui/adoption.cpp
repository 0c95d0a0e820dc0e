#include "ui/adoption.h"

namespace velkor::ui {

namespace {

constexpr std::string_view text_tag = "#text";

}  // namespace

Adoption::Adoption(Dom& dom, NodeId container) : dom_(dom) { collect(container, 0); }

void Adoption::collect(NodeId parent, std::size_t parent_index) {
  for (NodeId node : dom_.adopt_children(parent)) {
    found_.push_back({node, parent_index, dom_.existing(node), false});
    collect(node, found_.size());
  }
}

// The next existing node when it has `tag`. One that differs stays next: the
// drawing makes a node of its own and a later one may still take it.
Adoption::Found* Adoption::next(std::string_view tag) {
  if (next_ >= found_.size() || found_[next_].content.tag != tag) return nullptr;
  Found& found = found_[next_++];
  found.taken = true;
  return &found;
}

std::optional<Adoption::Taken> Adoption::take_element(std::string_view tag) {
  Found* found = next(tag);
  if (!found) return std::nullopt;
  Element held = Element::host(std::string(tag));
  for (const auto& [name, value] : found->content.attributes) {
    if (name == "class") {
      held.cls(value);
    } else {
      held.attr(name, value);
    }
  }
  return Taken{found->node, std::move(held)};
}

std::optional<Adoption::Taken> Adoption::take_text() {
  Found* found = next(text_tag);
  if (!found) return std::nullopt;
  return Taken{found->node, Element::text_node(found->content.text)};
}

void Adoption::finish() {
  for (const Found& found : found_) {
    if (found.taken) continue;
    // Below a node that goes, nothing needs detaching.
    bool parent_goes = found.parent && !found_[found.parent - 1].taken;
    if (!parent_goes) dom_.remove(found.node);
    dom_.release(found.node);
  }
  found_.clear();
}

}  // namespace velkor::ui
