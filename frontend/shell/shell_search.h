#pragma once
// The shell's search: the text of the field, the inputs viewed in this run
// (back and forward) and the recent inputs kept across runs.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/key_value_store.h"
#include "shell/input_history.h"

namespace velkor::shell {

class ShellSearch {
 public:
  // The recent inputs of earlier runs; `storage` outlives the search.
  void restore(platform::KeyValueStore& storage);

  const std::string& text() const { return text_; }
  const std::vector<std::string>& recent() const { return recent_; }
  int focus_requests() const { return focus_requests_; }

  // Typed, or put into the field by the shell.
  void set_text(std::string text) { text_ = std::move(text); }
  // The text trimmed, or none when nothing is left to view.
  std::optional<std::string> submission() const;
  // A new view of `input`: it joins what was viewed and the recent inputs.
  void viewed(const std::string& input);
  // One step back or forward through what was viewed, put into the field; none at either end.
  std::optional<std::string> back() { return into_field(history_.back()); }
  std::optional<std::string> forward() { return into_field(history_.forward()); }
  void forget_recent();
  // The field takes focus and selects its text at its next drawing.
  void ask_focus() { ++focus_requests_; }

 private:
  std::optional<std::string> into_field(std::optional<std::string> input);

  platform::KeyValueStore* storage_ = nullptr;
  std::string text_;
  InputHistory history_;
  std::vector<std::string> recent_;
  int focus_requests_ = 0;
};

}  // namespace velkor::shell
