#pragma once
// Loads one UTXO: its output, its inscriptions by offset, the faces of those
// that share an offset, every retained inscription's content spec, the root
// and the structural composition.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "api/api_client.h"
#include "core/js_value.h"
#include "model/side_pair.h"
#include "model/structural_types.h"
#include "ui/load_ticket.h"

namespace velkor::viewer {

// What a load stores. With a message, the other fields keep their empty values.
struct UtxoLoadResult {
  std::optional<std::string> message;
  std::vector<model::Placement> placements;  // ascending by offset, one per offset
  std::vector<model::SidePair> pairs;
  std::optional<std::string> rootId;
  std::optional<model::SpecRecord> root_spec;
  std::vector<model::StructuralGroup> groups;

  bool operator==(const UtxoLoadResult&) const = default;
};

// Requests answered out of those the load needs, counted once the offsets are known: the side reads and
// the content specs.
struct UtxoLoadProgress {
  std::size_t answered = 0;
  std::size_t total = 0;

  bool operator==(const UtxoLoadProgress&) const = default;
};

struct UtxoLoadCallbacks {
  std::function<void(UtxoLoadProgress)> progress;  // after the offsets and after each later answer
  std::function<void(UtxoLoadResult)> done;        // once, after the last answer
};

// At most this many of a load's requests are in flight at once: as many as a browser opens connections to one
// origin, and once the API's answers come over HTTP/2 or HTTP/3, as many streams as a server is advised to allow.
inline constexpr std::size_t utxo_requests_in_flight = 6;
inline constexpr std::size_t utxo_requests_in_flight_multiplexed = 100;

// Starts a load. The side reads of every shared offset go out together and the content specs follow in
// offset order as their placements are settled, within the limits above; answers may come in any order and
// are applied in offset order. Once `ticket` is no longer current the load sends nothing more, ignores the
// answers still coming and never calls back.
void load_utxo(const api::ApiClient& api, std::string utxo, ui::LoadTicket ticket, UtxoLoadCallbacks callbacks);

}  // namespace velkor::viewer
