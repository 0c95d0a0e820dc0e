#pragma once
// The resolve body, read once where it arrives: whether it found something, what the stage shows and where
// the address points.

#include <optional>
#include <string>

#include "core/js_value.h"
#include "model/info_record.h"

namespace velkor::model {

struct ResolveResult {
  bool ok = false;                          // a true-ish "ok": anything else shows nothing
  std::optional<std::string> error;         // a true-ish "error", as text: the failure shown
  std::optional<std::string> utxo;          // a true-ish "utxo": its output view
  std::optional<std::string> shown;         // else the composition of "rootId", else "id", when either is true-ish
  std::optional<std::string> address_utxo;  // the address's ?utxo= (for "kind": "utxo")
  std::optional<std::string> address_id;    // else its ?id=
  InfoRecord info;                          // what the info panel shows
};

ResolveResult read_resolve_result(const js::Json& body);

}  // namespace velkor::model
