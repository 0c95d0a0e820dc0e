#pragma once
// The inscriptions of an output by offset, and how one offset that several
// inscriptions share comes down to one retained inscription.

#include <optional>
#include <vector>

#include "model/side_pair.h"
#include "model/structural_types.h"
#include "viewer/side_marker.h"

namespace velkor::viewer {

// Runs of equal offsets, in order.
std::vector<std::vector<model::Placement>> group_by_offset(const std::vector<model::Placement>& placements);

struct SettledOffset {
  model::Placement retained;
  std::optional<model::SidePair> pair;
};

// `faces[i]` is what the side read of `shared[i]` found.
SettledOffset settle_shared_offset(const std::vector<model::Placement>& shared,
                                   const std::vector<std::optional<Face>>& faces);

}  // namespace velkor::viewer
