/*
 * Flattens a root's child groups into a list sorted by number, giving each an id and, where its
 * spec is found, a serial.
 */
#include "render/runtime_child.h"

#include <algorithm>
#include <cmath>

namespace velkor::render {

namespace {

// The serial is the shelf title of the member whose placement id equals the group's specId;
// without a specId no member matches.
std::optional<std::string> serial_of(const model::StructuralGroup& group, const std::optional<std::string>& spec_id) {
  auto member = std::find_if(group.members.begin(), group.members.end(),
                             [&](const model::MemberRecord& m) { return spec_id && m.placement.id == *spec_id; });
  if (member == group.members.end() || !member->spec) return std::nullopt;
  return member->spec->shelfTitle;
}

}  // namespace

std::vector<RuntimeChild> runtime_children(const std::optional<model::StructuralGroup>& root) {
  std::vector<RuntimeChild> children;
  if (!root) return children;
  for (const auto& group : root->children) {
    // Dropping NaN here also keeps the comparison in the sort below a valid ordering.
    if (!std::isfinite(group.group) || group.group < 1) continue;
    std::optional<std::string> spec_id;
    if (!group.specId.empty()) spec_id = group.specId;
    std::string id = spec_id.value_or("");
    // The first non-empty entry of ids stands in for a missing specId; spec_id stays unset, so
    // such a child has no serial.
    if (id.empty()) {
      auto first = std::find_if(group.ids.begin(), group.ids.end(), [](const std::string& e) { return !e.empty(); });
      if (first == group.ids.end()) continue;
      id = *first;
    }
    children.push_back({std::move(id), group.group, serial_of(group, spec_id), group});
  }
  std::stable_sort(children.begin(), children.end(),
                   [](const RuntimeChild& a, const RuntimeChild& b) { return a.number < b.number; });
  return children;
}

std::string runtime_child_key(const RuntimeChild& child) { return js::number_text(child.number) + "|" + child.id; }

}  // namespace velkor::render
