/*
 * Sorts the members by offset, collects those that declare a children level as parents, and builds
 * one group per parent with the child groups found in its range. Each child group pairs a member
 * with the partner its relation points to. Anchors, child indexes and partner distances all count
 * positions in the sorted list, and the parents point into it, so it must not change once they are
 * collected.
 */
#include "viewer/structural_composition.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velkor::viewer {

namespace {

struct Parent {
  const model::MemberRecord* member;
  std::size_t anchor;
};

// A member without a readable offset sorts as offset 0, like an absent one.
double sort_key(const model::MemberRecord& member) {
  // NaN compares false with everything, which would break the strict ordering std::stable_sort
  // requires.
  return std::isnan(member.placement.offset) ? 0 : member.placement.offset;
}

std::vector<model::MemberRecord> in_offset_order(const std::vector<model::MemberRecord>& members) {
  std::vector<model::MemberRecord> ordered = members;
  // Stable, so members with equal offsets keep their input order, and with it their positions and
  // partners.
  std::stable_sort(ordered.begin(), ordered.end(), [](const model::MemberRecord& a, const model::MemberRecord& b) {
    return sort_key(a) < sort_key(b);
  });
  return ordered;
}

bool is_parent(const model::MemberRecord& member) {
  return member.specId && member.group && member.group->childrenLevel;
}

bool is_child_of_level(const model::MemberRecord& member, const std::string& level) {
  // The later steps dereference specId, relation and the group number without checking, so all are
  // required here.
  return member.specId && member.relation && member.group && member.group->level == level && member.group->group;
}

// The index `k` places away from `child` on the relation's side; none when no member stands there.
std::optional<std::size_t> partner_index(std::size_t child, const model::Relation& relation, std::size_t count) {
  // Offset 0 means the direct neighbour: for a child at 4, Before with offset 0 gives 3, and After
  // with offset 1 gives 6.
  double distance = relation.offset + 1;
  double index = relation.side == model::Side::Before ? static_cast<double>(child) - distance
                                                      : static_cast<double>(child) + distance;
  // The negated test also rejects NaN. Fractions are refused too, so the cast below only sees a
  // whole number within the list.
  if (!(index >= 0) || index >= static_cast<double>(count) || std::floor(index) != index) return std::nullopt;
  return static_cast<std::size_t>(index);
}

// Only a later parent of the same level ends the range. With level A at 0 and 5, level B at 3 and
// 8 members, the ranges end at 5 for the first A and at 8 for B and the second A.
std::size_t range_end(const std::vector<Parent>& parents, std::size_t position, std::size_t count) {
  const std::string& level = parents[position].member->group->level;
  for (std::size_t next = position + 1; next < parents.size(); ++next) {
    if (parents[next].member->group->level == level) return parents[next].anchor;
  }
  return count;
}

model::StructuralGroup child_group(const std::vector<model::MemberRecord>& ordered, std::size_t child,
                                   std::size_t partner) {
  const model::MemberRecord& member = ordered[child];
  model::Side side = member.relation->side;
  model::StructuralGroup group{
      member.group->level, *member.group->group, side, *member.specId, static_cast<int>(child), {}, {}, {}};
  // The pair is stored in display order, partner first for Before, and the ids below follow it.
  group.members =
      side == model::Side::Before ? std::vector{ordered[partner], member} : std::vector{member, ordered[partner]};
  for (const auto& shown : group.members) group.ids.push_back(shown.placement.id);
  return group;
}

}  // namespace

CompositionResult compose_structure(const std::vector<model::MemberRecord>& members) {
  std::vector<model::MemberRecord> ordered = in_offset_order(members);
  std::vector<Parent> parents;
  for (std::size_t index = 0; index < ordered.size(); ++index) {
    if (is_parent(ordered[index])) parents.push_back({&ordered[index], index});
  }

  std::vector<model::StructuralGroup> result;
  for (std::size_t position = 0; position < parents.size(); ++position) {
    const auto& [parent, anchor] = parents[position];
    const model::GroupDeclaration& declared = *parent->group;
    const std::string& children_level = *declared.childrenLevel;
    // Children before a parent always run from the head of the list.
    std::size_t first = declared.side == model::Side::After ? anchor + 1 : 0;
    // For a parent at 2, After searches from 3 to the range end, and Before searches 0 and 1.
    std::size_t end = declared.side == model::Side::After ? range_end(parents, position, ordered.size()) : anchor;

    std::vector<model::StructuralGroup> children;
    for (std::size_t index = first; index < end; ++index) {
      const model::MemberRecord& candidate = ordered[index];
      if (!is_child_of_level(candidate, children_level)) continue;
      double number = *candidate.group->group;
      // Numbers need to be unique only within this parent. A child without a partner is not
      // recorded, so it does not claim its number.
      bool taken = std::any_of(children.begin(), children.end(), [&](const auto& c) { return c.group == number; });
      if (taken) return CompositionFailure{"Duplicate structural group " + children_level + js::number_text(number)};
      if (auto partner = partner_index(index, *candidate.relation, ordered.size())) {
        children.push_back(child_group(ordered, index, *partner));
      }
    }
    std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return a.group < b.group; });

    // A parent without a number takes its one-based place among the parents of all levels, so the
    // second one gets 2.
    model::StructuralGroup top{declared.level,
                               declared.group.value_or(static_cast<double>(position + 1)),
                               declared.side,
                               *parent->specId,
                               static_cast<int>(anchor),
                               {*parent},
                               {},
                               {parent->placement.id}};
    // Runs before the children are moved away. Repeats stay: if child C has its parent P as the
    // partner before it, the ids are P, P, C.
    for (const auto& child : children) top.ids.insert(top.ids.end(), child.ids.begin(), child.ids.end());
    top.children = std::move(children);
    result.push_back(std::move(top));
  }
  return result;
}

}  // namespace velkor::viewer
