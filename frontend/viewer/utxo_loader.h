#pragma once
// Loads one UTXO: its output, its inscriptions by offset, the faces of those
// that share an offset, every retained inscription's content spec, the root
// and the structural composition.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "api/api_client.h"
#include "core/js_value.h"
#include "model/side_pair.h"
#include "model/structural_types.h"

namespace velkor::viewer {

// What a load stores. With a message, the other fields keep their empty values.
struct UtxoLoadResult {
  std::optional<std::string> message;
  std::vector<model::Placement> placements;  // ascending by offset, one per offset
  std::vector<model::SidePair> pairs;
  std::optional<std::string> rootId;
  std::optional<js::Json> rootSpec;
  std::vector<model::StructuralGroup> groups;
};

// Starts a load; `done` runs once, after its last request. A load is never
// cancelled: its caller drops the result of a load that went stale.
void load_utxo(const api::ApiClient& api, std::string utxo, std::function<void(UtxoLoadResult)> done);

}  // namespace velkor::viewer
