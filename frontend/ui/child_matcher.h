#pragma once
// Finds, for each new child element, the old instance it updates: a keyed
// element the unused old child with its key and type, an unkeyed one the
// first unused unkeyed old child of its type. So an unkeyed sibling that
// appears or goes does not remount the children after it.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "ui/instance.h"

namespace velkor::ui {

class ChildMatcher {
 public:
  explicit ChildMatcher(const std::vector<std::unique_ptr<Instance>>& old);

  // The index of the matching old child, which is then taken; none to mount anew.
  std::optional<std::size_t> take(const Element& element);

 private:
  using TypeKey = std::tuple<ElementKind, Namespace, std::string, const void*>;
  static TypeKey type_key(const Element& element);

  // Unkeyed old children of one type, in order, taken from the front.
  struct InOrder {
    std::vector<std::size_t> indices;
    std::size_t next = 0;
  };

  const std::vector<std::unique_ptr<Instance>>& old_;
  std::vector<bool> taken_;
  std::unordered_map<std::string, std::vector<std::size_t>> keyed_;
  std::map<TypeKey, InOrder> unkeyed_;
};

}  // namespace velkor::ui
