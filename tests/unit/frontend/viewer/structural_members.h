#pragma once
// Small builders for the member records that structural tests compose.

#include <optional>
#include <string>

#include "model/structural_types.h"

namespace structural_members {

using velkor::model::GroupDeclaration;
using velkor::model::MemberRecord;
using velkor::model::Relation;
using velkor::model::Side;

// A member whose spec was not confirmed: it only holds a place.
inline MemberRecord plain(std::string id, double offset) {
  return MemberRecord{{std::move(id), 0, offset}, {}, {}, {}, {}};
}

inline MemberRecord parent(std::string id, double offset, std::string level, Side side, std::string children_level,
                           std::optional<double> number = std::nullopt) {
  MemberRecord member = plain(id, offset);
  member.specId = id;
  member.group = GroupDeclaration{std::move(level), number, side, std::move(children_level)};
  return member;
}

inline MemberRecord child(std::string id, double offset, std::string level, double number, Side side,
                          double relation_offset) {
  MemberRecord member = plain(id, offset);
  member.specId = id;
  member.group = GroupDeclaration{std::move(level), number, Side::After, std::nullopt};
  member.relation = Relation{side, relation_offset};
  return member;
}

}  // namespace structural_members
