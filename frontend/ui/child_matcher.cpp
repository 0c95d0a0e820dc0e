/*
 * Pairs new child elements with old instances in the order the new ones arrive. The constructor
 * sorts the old children into one index by key and one by type, and take() uses up entries from
 * them.
 */
#include "ui/child_matcher.h"

#include "ui/component.h"

namespace velkor::ui {

ChildMatcher::ChildMatcher(const std::vector<std::unique_ptr<Instance>>& old) : old_(old), taken_(old.size(), false) {
  for (std::size_t i = 0; i < old.size(); ++i) {
    const Element& element = old[i]->element;
    if (element.key_value().empty()) {
      unkeyed_[type_key(element)].indices.push_back(i);
    } else {
      keyed_[element.key_value()].push_back(i);
    }
  }
}

ChildMatcher::TypeKey ChildMatcher::type_key(const Element& element) {
  const void* type = element.kind() == ElementKind::Component ? element.thunk()->type() : nullptr;
  return {element.kind(), element.ns(), element.kind() == ElementKind::Host ? element.tag() : std::string(), type};
}

std::optional<std::size_t> ChildMatcher::take(const Element& element) {
  if (element.key_value().empty()) {
    auto found = unkeyed_.find(type_key(element));
    if (found == unkeyed_.end()) return std::nullopt;
    InOrder& same_type = found->second;
    // Old unkeyed children of this type are used up: with two old rows and three new ones, the
    // third mounts anew.
    if (same_type.next == same_type.indices.size()) return std::nullopt;
    return same_type.indices[same_type.next++];
  }
  auto found = keyed_.find(element.key_value());
  if (found == keyed_.end()) return std::nullopt;
  for (std::size_t index : found->second) {
    // The taken test comes first: patch_children() moves a matched instance out of the list and
    // leaves a null pointer there.
    if (!taken_[index] && old_[index]->element.same_type(element)) {
      taken_[index] = true;
      return index;
    }
  }
  return std::nullopt;
}

}  // namespace velkor::ui
