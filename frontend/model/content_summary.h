#pragma once
// The content-summary body, read once where it arrives: what a trait label prints.

#include <optional>
#include <string>

#include "core/js_value.h"

namespace velkor::model {

// Lines and attributes are none where their field is absent or null; values are none also where it is an
// empty text (a value that only converts to one, such as [], stays).
struct ContentSummary {
  std::optional<std::string> collection, item, number;  // lines: `display.collection`, `display.item`, `display.number`
  // Values of the trait record: `traitScore`, then `grading`, then `display.traitScore`.
  std::optional<std::string> score;           // `displayScore`; where that is absent or null, a numeric `score` rounded
  std::optional<std::string> rank;            // `rank`
  std::optional<std::string> total;           // `rankTotal`, then `evaluatedItems`
  std::optional<std::string> state;           // `state`
  std::optional<std::string> stateAttribute;  // `state` again, an empty text kept

  bool operator==(const ContentSummary&) const = default;
};

ContentSummary read_content_summary(const js::Json& body);

}  // namespace velkor::model
