#pragma once
// The viewer API's records, made from ord's.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ord_records.h"

namespace velkor::viewer_api {

struct PlacedInscription {
  std::string id;
  std::uint64_t offset = 0;
};

// The inscriptions that sit in `output` by their satpoints, by offset (ord's order where offsets tie).
// One that has moved on since ord listed the output is left out.
std::vector<PlacedInscription> placed_in(const std::string& output, const std::vector<OrdInscription>& inscriptions);

// {"ok": true, "kind": "inscription", "id", "contentIds": [id], "number"}.
nlohmann::json inscription_resolve(const OrdInscription& inscription);
// {"ok": true, "kind": "utxo", "utxo", "contentIds", "contents": [{"id", "offset"}]}.
nlohmann::json output_resolve(const std::string& output, const std::vector<PlacedInscription>& placed);
// {"ok": false, "error": message}.
nlohmann::json resolve_failure(const std::string& message);

// {"entries": [{"id", "offset"}]}.
nlohmann::json content_offsets(const std::vector<PlacedInscription>& placed);

// summary (name, collection, kind, postage, content_type), head (number, utxo, owner, height, timestamp,
// satpoint, contentType) and meta (number, name, collection_name); `parent` names the collection.
nlohmann::json content_info(const OrdInscription& inscription, const std::optional<OrdInscription>& parent);

// A parent stands for the collection of its children: {"collection", "item", "traits": []}.
nlohmann::json collection_meta(const OrdInscription& inscription, const OrdInscription& parent);

}  // namespace velkor::viewer_api
