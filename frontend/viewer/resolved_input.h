#pragma once
// A resolve answer, read once when it arrives: what the stage shows and where the address points.

#include <optional>
#include <string>

#include "core/js_value.h"
#include "model/info_record.h"

namespace velkor::viewer {

struct ResolvedInput {
  bool ok = false;                          // a true-ish "ok": anything else shows nothing
  std::optional<std::string> utxo;          // a true-ish "utxo": its output view
  std::optional<std::string> shown;         // else the composition of "rootId", else "id", when either is true-ish
  std::optional<std::string> address_utxo;  // the address's ?utxo= (for "kind": "utxo")
  std::optional<std::string> address_id;    // else its ?id=
  model::InfoRecord info;                   // what the info panel shows
};

ResolvedInput read_resolved_input(const js::Json& result);

}  // namespace velkor::viewer
