/*
 * Splits an output's placements into runs of equal offset and reduces a shared offset to one
 * retained inscription, with a front and back pair when the faces are clear.
 */
#include "viewer/utxo_placements.h"

#include <algorithm>

namespace velkor::viewer {

namespace {

// The only item with `face`; none when no item or several have it.
std::optional<std::size_t> sole(const std::vector<std::optional<Face>>& faces, Face face) {
  if (std::count(faces.begin(), faces.end(), face) != 1) return std::nullopt;
  return static_cast<std::size_t>(std::find(faces.begin(), faces.end(), face) - faces.begin());
}

}  // namespace

std::vector<std::vector<model::Placement>> group_by_offset(const std::vector<model::Placement>& placements) {
  std::vector<std::vector<model::Placement>> groups;
  for (const auto& placement : placements) {
    // Compares with the latest run only, so equal offsets must be adjacent: 0, 0, 5 gives two
    // groups, but 0, 5, 0 gives three.
    if (groups.empty() || groups.back().front().offset != placement.offset) groups.emplace_back();
    groups.back().push_back(placement);
  }
  return groups;
}

SettledOffset settle_shared_offset(const std::vector<model::Placement>& shared,
                                   const std::vector<std::optional<Face>>& faces) {
  auto back = sole(faces, Face::Back);
  auto front = sole(faces, Face::Front);
  // Of two items with one marked back, the other is taken as the front even unmarked.
  if (!front && back && shared.size() == 2) {
    const std::string& back_id = shared[*back].id;
    auto other = std::find_if(shared.begin(), shared.end(), [&](const model::Placement& p) { return p.id != back_id; });
    if (other != shared.end()) front = static_cast<std::size_t>(other - shared.begin());
  }
  if (front && back)
    return {shared[*front], model::SidePair{shared[*front].id, shared[*back].id, shared[*front].offset}};
  // Without a full pair the first item is kept, so `shared` must not be empty.
  return {shared.front(), std::nullopt};
}

}  // namespace velkor::viewer
