#pragma once
// The inputs viewed in this run, for going back and forward through them the
// way a browser does: viewing a new input drops whatever lay ahead.

#include <optional>
#include <string>
#include <vector>

namespace velkor::shell {

class InputHistory {
 public:
  // A newly viewed input; the same input as the current one again changes nothing.
  void visit(const std::string& input);
  // The input to show, which becomes current; none at either end.
  std::optional<std::string> back();
  std::optional<std::string> forward();

 private:
  std::vector<std::string> inputs_;
  std::size_t current_ = 0;  // valid while inputs_ is not empty
};

}  // namespace velkor::shell
