#pragma once
// Turns the offset-ordered members of one UTXO into its parents, each with
// the numbered children that lie on its declared side.

#include <string>
#include <vector>

#include "common/error_or.h"
#include "model/structural_types.h"

namespace velkor::viewer {

struct CompositionFailure {
  std::string description;  // "Duplicate structural group <level><number>"

  bool operator==(const CompositionFailure&) const = default;
};

using CompositionResult = ErrorOr<std::vector<model::StructuralGroup>, CompositionFailure>;

CompositionResult compose_structure(const std::vector<model::MemberRecord>& members);

}  // namespace velkor::viewer
