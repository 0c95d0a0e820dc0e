/*
 * Holds the field's text beside the history of this run and the recent inputs kept in storage;
 * restore sets the storage pointer that viewed and forget_recent dereference, so it must come
 * first.
 */
#include "shell/shell_search.h"

#include "core/js_value.h"
#include "shell/recent_inputs.h"

namespace velkor::shell {

void ShellSearch::restore(platform::KeyValueStore& storage) {
  storage_ = &storage;
  recent_ = recent_inputs(storage);
}

std::optional<std::string> ShellSearch::submission() const {
  std::string trimmed = js::trim(text_);
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

void ShellSearch::viewed(const std::string& input) {
  history_.visit(input);
  recent_ = remember_input(*storage_, input);
}

void ShellSearch::forget_recent() {
  forget_recent_inputs(*storage_);
  recent_.clear();
}

// None leaves the text as it is, so a step past either end clears nothing.
std::optional<std::string> ShellSearch::into_field(std::optional<std::string> input) {
  if (input) text_ = *input;
  return input;
}

}  // namespace velkor::shell
