/*
 * Lists the fixture builders by name in a static table, so the returned span stays valid.
 */
#include "fixture_builders.h"

#include "builders/grid_outputs.h"

namespace velkor::sample_api {

std::span<const FixtureBuilder> fixture_builders() {
  static constexpr FixtureBuilder kBuilders[] = {
      {"grid-outputs", build_grid_outputs},
  };
  return kBuilders;
}

}  // namespace velkor::sample_api
