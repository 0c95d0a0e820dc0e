/*
 * Keeps the list as a JSON array under one storage key and holds nothing in memory between calls.
 * Remembering starts from the sifted list that reading returns, so a write also drops stored
 * entries that are not usable.
 */
#include "shell/recent_inputs.h"

#include <algorithm>

#include "core/js_value.h"
#include "shell/storage_keys.h"

namespace velkor::shell {

std::vector<std::string> recent_inputs(const platform::KeyValueStore& storage) {
  std::vector<std::string> inputs;
  auto stored = js::parse(storage.get(storage_keys::recent_inputs).value_or(""));
  if (!stored || !stored->is_array()) return inputs;
  for (const js::Json& entry : *stored) {
    // Once 20 are taken the rest are passed over, which drops the oldest.
    if (!entry.is_string() || inputs.size() == recent_inputs_kept) continue;
    const auto& text = entry.get_ref<const std::string&>();
    if (!text.empty() && std::find(inputs.begin(), inputs.end(), text) == inputs.end()) inputs.push_back(text);
  }
  return inputs;
}

std::vector<std::string> remember_input(platform::KeyValueStore& storage, const std::string& input) {
  std::vector<std::string> inputs = recent_inputs(storage);
  // Erased before the insert, so viewing B again turns A, B, C into B, A, C.
  std::erase(inputs, input);
  inputs.insert(inputs.begin(), input);
  if (inputs.size() > recent_inputs_kept) inputs.resize(recent_inputs_kept);
  // With `replace`, invalid UTF-8 in an input becomes a replacement character; by default dump
  // would throw.
  storage.set(storage_keys::recent_inputs, js::Json(inputs).dump(-1, ' ', false, js::Json::error_handler_t::replace));
  return inputs;
}

void forget_recent_inputs(platform::KeyValueStore& storage) { storage.remove(storage_keys::recent_inputs); }

}  // namespace velkor::shell
