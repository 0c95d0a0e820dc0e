/*
 * Picks the first id that differs from both `frontId` and `backId`. Children are walked in order,
 * and within each its specId comes first, then its ids, then its members. The flat placements are
 * tried only when `root` is null or yields nothing.
 */
#include "viewer/structural_back_content.h"

namespace velkor::viewer {

std::optional<std::string> pick_back_content(const model::StructuralGroup* root, std::string_view frontId,
                                             std::string_view backId, const std::vector<model::Placement>& placements) {
  auto usable = [&](const std::string& id) { return id != frontId && id != backId; };
  if (root) {
    for (const auto& child : root->children) {
      if (usable(child.specId)) return child.specId;
      for (const auto& id : child.ids) {
        if (usable(id)) return id;
      }
      for (const auto& member : child.members) {
        if (usable(member.placement.id)) return member.placement.id;
      }
    }
  }
  for (const auto& placement : placements) {
    if (usable(placement.id)) return placement.id;
  }
  return std::nullopt;
}

}  // namespace velkor::viewer
