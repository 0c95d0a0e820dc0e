#pragma once
// The texts a trait label prints for a content summary.

#include <string>

#include "model/content_summary.h"

namespace velkor::render {

struct TraitLabelText {
  // Identity lines: "N/A" only when absent or null, so an empty text stays empty.
  std::string collection, item, number;
  // Values: "N/A" when absent, null or an empty text.
  std::string score, rank, total, state;
  // `data-trait-state`: "N/A" when absent or null, an empty state stays empty.
  std::string state_attribute;
};

TraitLabelText trait_label_text(const model::ContentSummary& summary);

}  // namespace velkor::render
