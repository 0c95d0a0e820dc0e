/*
 * Reads the two targets of a resolve body independently, so the stage and the address can differ:
 * a "utxo" without the matching "kind" is shown, while the address uses a true-ish "id". The info
 * record is filled only when "ok" is true-ish.
 */
#include "model/resolve_result.h"

#include "model/resolve_info.h"

namespace velkor::model {

ResolveResult read_resolve_result(const js::Json& result) {
  ResolveResult read;
  read.ok = js::truthy(js::member(result, "ok"));
  if (const js::Json* error = js::member(result, "error"); js::truthy(error)) read.error = js::to_text(*error);
  const js::Json* utxo = js::member(result, "utxo");
  const js::Json* id = js::member(result, "id");
  if (js::truthy(utxo)) {
    read.utxo = js::to_text(*utxo);
  } else if (js::truthy(js::member(result, "rootId")) || js::truthy(id)) {
    // The first present one, even when only the other is true-ish.
    read.shown = js::to_text(*js::first_present(result, {"rootId", "id"}));
  }
  // The kind must equal "utxo" exactly.
  if (js::text_of(js::member(result, "kind")) == "utxo" && js::truthy(utxo)) {
    read.address_utxo = js::to_text(*utxo);
  } else if (js::truthy(id)) {
    read.address_id = js::to_text(*id);
  }
  if (read.ok) read.info = info_from_resolve(result);
  return read;
}

}  // namespace velkor::model
