/*
 * Lists the builders in the order in which they run, so a later one can rely on what an earlier
 * one added.
 */
#include "fixture_builders.h"

#include "builders/demo_collection.h"
#include "builders/grid_outputs.h"
#include "builders/runtime_outputs.h"
#include "builders/structure_outputs.h"

namespace velkor::viewer_api {

std::span<const FixtureBuilder> fixture_builders() {
  // Static, because the returned span only points at the array and must outlive the call.
  static constexpr FixtureBuilder builders[] = {
      {"grid-outputs", build_grid_outputs},
      {"structure-outputs", build_structure_outputs},
      {"runtime-outputs", build_runtime_outputs},
      {"demo-collection", build_demo_collection},
  };
  return builders;
}

}  // namespace velkor::viewer_api
