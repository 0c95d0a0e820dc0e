#pragma once
// Two inscriptions at one offset shown as the two faces of one object.

#include <string>

namespace velkor::model {

struct SidePair {
  std::string frontId;  // retained among the placements
  std::string backId;   // reached only through the pair
  double offset = 0;

  bool operator==(const SidePair&) const = default;
};

}  // namespace velkor::model
