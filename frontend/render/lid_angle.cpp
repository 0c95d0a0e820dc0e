#include "render/lid_angle.h"

#include <algorithm>

namespace velkor::render {

LidState closed_lid(const model::SuitcaseParameters& p) { return {p.closedAngle, false}; }

LidState set_lid_angle(const model::SuitcaseParameters& p, LidState lid, double angle) {
  // min(max()) rather than std::clamp: a spec may give a closed angle above the open one.
  lid.angle = std::min(std::max(angle, p.closedAngle), p.openAngle);
  if (lid.angle >= p.openAngle) lid.open = true;
  if (lid.angle <= p.closedAngle) lid.open = false;
  return lid;
}

LidState release_lid(const model::SuitcaseParameters& p, LidState lid) {
  double midpoint = (p.closedAngle + p.openAngle) / 2;
  return set_lid_angle(p, lid, lid.angle >= midpoint ? p.openAngle : p.closedAngle);
}

}  // namespace velkor::render
