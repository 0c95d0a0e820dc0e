/*
 * Picks one trait record by a fallback chain and converts its fields to printable text through two
 * helpers, `text` and `value`, which differ only in their treatment of an empty text.
 */
#include "model/content_summary.h"

#include "core/round_half_up.h"

namespace velkor::model {
namespace {

std::optional<std::string> text(const js::Json* value) {
  if (!js::present(value)) return std::nullopt;
  return js::to_text(*value);
}

std::optional<std::string> value(const js::Json* field) {
  if (field && field->is_string() && field->get_ref<const std::string&>().empty()) return std::nullopt;
  return text(field);
}

std::optional<std::string> score(const js::Json* trait) {
  // A present `displayScore` settles the result, so an empty one gives none and does not fall back
  // to `score`.
  if (const js::Json* shown = js::member(trait, "displayScore"); js::present(shown)) return value(shown);
  const js::Json* score = js::member(trait, "score");
  if (!score || !score->is_number()) return std::nullopt;
  // Halves go up: 71.5 prints "72" and -2.5 prints "-2".
  return js::number_text(js::round_half_up(score->get<double>()));
}

}  // namespace

ContentSummary read_content_summary(const js::Json& body) {
  const js::Json* trait = js::first_present(body, {"traitScore", "grading", "display.traitScore"});
  // With a `state` of "", `state` becomes none and `stateAttribute` stays an empty text.
  return {
      .collection = text(js::at_path(body, "display.collection")),
      .item = text(js::at_path(body, "display.item")),
      .number = text(js::at_path(body, "display.number")),
      .score = score(trait),
      .rank = value(js::member(trait, "rank")),
      .total = value(js::first_present(trait, {"rankTotal", "evaluatedItems"})),
      .state = value(js::member(trait, "state")),
      .stateAttribute = text(js::member(trait, "state")),
  };
}

}  // namespace velkor::model
