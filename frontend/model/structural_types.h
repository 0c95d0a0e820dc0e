#pragma once
// The records of a UTXO's structure: where each inscription sits, what its
// content spec declares, and the parents with their numbered children that
// the composition builds from them.

#include <optional>
#include <string>
#include <vector>

#include "model/spec_record.h"

namespace velkor::model {

// Where a member's children (or a child's partner) lie: `+` after it, `-` before it.
enum class Side : char { After = '+', Before = '-' };

// One inscription at its place in the UTXO.
struct Placement {
  std::string id;
  int index = 0;  // position in the offsets resource's entries; a tie-break only
  double offset = 0;

  bool operator==(const Placement&) const = default;
};

struct GroupDeclaration {
  std::string level;            // non-empty, trimmed, upper-case
  std::optional<double> group;  // finite and > 0, else none
  Side side = Side::After;
  std::optional<std::string> childrenLevel;  // none: the member has no children

  bool operator==(const GroupDeclaration&) const = default;
};

struct Relation {
  Side side = Side::After;
  double offset = 0;  // members between child and partner; always finite

  bool operator==(const Relation&) const = default;
};

// One retained placement with what its confirmed content spec declares.
struct MemberRecord {
  Placement placement;
  std::optional<std::string> specId;
  std::optional<SpecRecord> spec;
  std::optional<GroupDeclaration> group;
  std::optional<Relation> relation;

  bool operator==(const MemberRecord&) const = default;
};

// A parent with its children (top level), or one child with its partner.
struct StructuralGroup {
  std::string level;
  double group = 0;
  Side side = Side::After;
  std::string specId;
  int anchorIndex = 0;
  std::vector<MemberRecord> members;      // top level: the parent; child: display order of partner and child
  std::vector<StructuralGroup> children;  // ascending by group; always empty for a child
  std::vector<std::string> ids;

  bool operator==(const StructuralGroup&) const = default;
};

}  // namespace velkor::model
