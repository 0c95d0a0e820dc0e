#pragma once
// What an inscription serves when its fixture leaves it out.

#include <string>

#include "fixture_set.h"

namespace velkor::viewer_api {

// Adds a generated frame labelled with the content-info's `head.number` (else the id) and,
// when no raw content is given, raw content equal to the frame. Answers already present stay.
void add_default_content(FixtureSet& fixtures, const std::string& id);

}  // namespace velkor::viewer_api
