/*
 * GoogleTest finds these PrintTo overloads by argument-dependent lookup, so they have to stay in
 * the namespace of the types they print; a failed comparison then shows readable fields.
 */
#pragma once
// Readable failure output for the structural records.

#include <ostream>

#include "model/side_pair.h"
#include "model/structural_types.h"

namespace velkor::model {

inline void PrintTo(const Placement& p, std::ostream* os) {
  *os << "{" << p.id << " #" << p.index << " @" << p.offset << "}";
}

inline void PrintTo(const SidePair& p, std::ostream* os) {
  *os << "{front " << p.frontId << ", back " << p.backId << " @" << p.offset << "}";
}

// An absent number or children level prints as null, which keeps it apart from 0.
inline void PrintTo(const GroupDeclaration& g, std::ostream* os) {
  *os << "{" << g.level << " " << (g.group ? std::to_string(*g.group) : "null") << " " << static_cast<char>(g.side)
      << " " << g.childrenLevel.value_or("null") << "}";
}

inline void PrintTo(const Relation& r, std::ostream* os) { *os << "{" << static_cast<char>(r.side) << r.offset << "}"; }

}  // namespace velkor::model
