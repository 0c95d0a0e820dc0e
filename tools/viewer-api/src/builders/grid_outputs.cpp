#include "builders/grid_outputs.h"

#include <string>
#include <vector>

#include "builders/builder_kit.h"

namespace velkor::viewer_api {
namespace {

Status add_grid_output(FixtureSet& fixtures, int count, long long first_number) {
  const std::string txid = sample_txid("grid-" + std::to_string(count));
  const std::string output = txid + ":0";
  std::vector<PlacedInscription> contents;
  for (int index = 0; index < count; ++index) {
    PlacedInscription placed{.id = inscription_id(txid, index), .offset = index * postage};
    TRY(add_plain_inscription(fixtures, placed.id, first_number + index, output, placed.offset));
    contents.push_back(std::move(placed));
  }
  return add_output(fixtures, output, contents);
}

}  // namespace

Status build_grid_outputs(FixtureSet& fixtures, const std::filesystem::path&) {
  TRY(add_grid_output(fixtures, 5, 70'000'100));
  TRY(add_grid_output(fixtures, 20, 70'000'200));
  // Loads at the sizes users meet: a full 4x4 grid with eight more, and a long list of offsets.
  TRY(add_grid_output(fixtures, 24, 70'000'300));
  // The demo's side of the ord benchmark: as many inscriptions as the stand-in ord's generated output.
  TRY(add_grid_output(fixtures, 100, 70'002'000));
  TRY(add_grid_output(fixtures, 400, 70'001'000));
  // What a load that many requests wide still has to draw.
  return add_grid_output(fixtures, 2000, 70'010'000);
}

}  // namespace velkor::viewer_api
