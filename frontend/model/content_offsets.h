#pragma once
// The content-offsets body, read once where it arrives: the output's inscriptions at their offsets.

#include <vector>

#include "core/js_value.h"
#include "model/structural_types.h"

namespace velkor::model {

struct ContentOffsets {
  // The usable `entries`, ascending by offset, then by position; `index` counts every entry.
  std::vector<Placement> entries;

  bool operator==(const ContentOffsets&) const = default;
};

ContentOffsets read_content_offsets(const js::Json& body);

}  // namespace velkor::model
