#pragma once
// The inscriptions of an output by offset, and how one offset that several
// inscriptions share comes down to one retained inscription.

#include <optional>
#include <vector>

#include "core/js_value.h"
#include "viewer/side_marker.h"
#include "viewer/side_pair.h"
#include "viewer/structural_types.h"

namespace velkor::viewer {

// The usable `entries` of a content-offsets body, ascending by offset, then by position.
std::vector<Placement> read_placements(const js::Json& offsets);

// Runs of equal offsets, in order.
std::vector<std::vector<Placement>> group_by_offset(const std::vector<Placement>& placements);

struct SettledOffset {
  Placement retained;
  std::optional<SidePair> pair;
};

// `faces[i]` is what the side read of `shared[i]` found.
SettledOffset settle_shared_offset(const std::vector<Placement>& shared, const std::vector<std::optional<Face>>& faces);

}  // namespace velkor::viewer
