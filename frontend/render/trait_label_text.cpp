/*
 * Fills each printed text from the summary.
 */
#include "render/trait_label_text.h"

namespace velkor::render {

TraitLabelText trait_label_text(const model::ContentSummary& summary) {
  // Only a missing value is replaced; an empty text passes through unchanged, so any other
  // treatment of empty texts has to happen before this call.
  auto shown = [](const std::optional<std::string>& text) { return text.value_or("N/A"); };
  return {
      .collection = shown(summary.collection),
      .item = shown(summary.item),
      .number = shown(summary.number),
      .score = shown(summary.score),
      .rank = shown(summary.rank),
      .total = shown(summary.total),
      .state = shown(summary.state),
      .state_attribute = shown(summary.stateAttribute),
  };
}

}  // namespace velkor::render
