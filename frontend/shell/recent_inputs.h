#pragma once
// The last distinct inputs the user viewed, newest first, kept in local
// storage across runs. A stored value that is not a list of texts reads as
// an empty list.

#include <string>
#include <vector>

#include "platform/key_value_store.h"

namespace velkor::shell {

inline constexpr std::size_t recent_inputs_kept = 20;

std::vector<std::string> recent_inputs(const platform::KeyValueStore& storage);
// Puts `input` first, dropping an older copy of it and whatever falls beyond the kept number.
std::vector<std::string> remember_input(platform::KeyValueStore& storage, const std::string& input);
void forget_recent_inputs(platform::KeyValueStore& storage);

}  // namespace velkor::shell
