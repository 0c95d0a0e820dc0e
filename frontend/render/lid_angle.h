#pragma once
// The suitcase lid's angle and open flag. The flag is set on reaching the
// open angle and cleared on reaching the closed one; between them it keeps
// its value, so a lid that was open shows its cards until it is shut.

#include "model/suitcase_parameters.h"

namespace velkor::render {

struct LidState {
  double angle = -180;
  bool open = false;

  bool operator==(const LidState&) const = default;
};

LidState closed_lid(const model::SuitcaseParameters& parameters);

// The angle clamped into [closed, open], with the flag that follows from it.
LidState set_lid_angle(const model::SuitcaseParameters& parameters, LidState lid, double angle);

// Where a released lid comes to rest: the open angle from the midpoint up, else the closed angle.
LidState release_lid(const model::SuitcaseParameters& parameters, LidState lid);

}  // namespace velkor::render
