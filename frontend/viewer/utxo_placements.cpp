#include "viewer/utxo_placements.h"

#include <algorithm>
#include <cmath>

namespace velkor::viewer {

namespace {

std::optional<model::Placement> placement_of(const js::Json& entry, int index) {
  if (!entry.is_object()) return std::nullopt;
  const js::Json* id = js::member(entry, "id");
  const js::Json* offset = js::member(entry, "offset");
  if (!js::present(id) || !js::present(offset)) return std::nullopt;
  std::string text = js::to_text(*id);
  double number = js::to_number(offset);
  // An offset that reads as no number cannot be ordered or grouped.
  if (text.empty() || std::isnan(number)) return std::nullopt;
  return model::Placement{std::move(text), index, number};
}

// The only item with `face`; none when no item or several have it.
std::optional<std::size_t> sole(const std::vector<std::optional<Face>>& faces, Face face) {
  if (std::count(faces.begin(), faces.end(), face) != 1) return std::nullopt;
  return static_cast<std::size_t>(std::find(faces.begin(), faces.end(), face) - faces.begin());
}

}  // namespace

std::vector<model::Placement> read_placements(const js::Json& offsets) {
  std::vector<model::Placement> placements;
  const js::Json* entries = js::member(offsets, "entries");
  if (!entries || !entries->is_array()) return placements;
  int index = 0;
  for (const auto& entry : *entries) {
    if (auto placement = placement_of(entry, index)) placements.push_back(std::move(*placement));
    ++index;
  }
  std::stable_sort(placements.begin(), placements.end(),
                   [](const model::Placement& a, const model::Placement& b) { return a.offset < b.offset; });
  return placements;
}

std::vector<std::vector<model::Placement>> group_by_offset(const std::vector<model::Placement>& placements) {
  std::vector<std::vector<model::Placement>> groups;
  for (const auto& placement : placements) {
    if (groups.empty() || groups.back().front().offset != placement.offset) groups.emplace_back();
    groups.back().push_back(placement);
  }
  return groups;
}

SettledOffset settle_shared_offset(const std::vector<model::Placement>& shared,
                                   const std::vector<std::optional<Face>>& faces) {
  auto back = sole(faces, Face::Back);
  auto front = sole(faces, Face::Front);
  if (!front && back && shared.size() == 2) {
    const std::string& back_id = shared[*back].id;
    auto other = std::find_if(shared.begin(), shared.end(), [&](const model::Placement& p) { return p.id != back_id; });
    if (other != shared.end()) front = static_cast<std::size_t>(other - shared.begin());
  }
  if (front && back)
    return {shared[*front], model::SidePair{shared[*front].id, shared[*back].id, shared[*front].offset}};
  return {shared.front(), std::nullopt};
}

}  // namespace velkor::viewer
