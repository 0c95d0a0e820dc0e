#include "render/trait_label_text.h"

#include "core/round_half_up.h"

namespace velkor::render {
namespace {

std::string identity_text(const js::Json* value) { return js::present(value) ? js::to_text(*value) : "N/A"; }

std::string value_text(const js::Json* value) {
  if (!js::present(value) || (value->is_string() && value->get_ref<const std::string&>().empty())) return "N/A";
  return js::to_text(*value);
}

// `displayScore` as given; else a numeric `score`, rounded.
std::string score_text(const js::Json* trait) {
  if (const js::Json* shown = js::first_present(trait, {"displayScore"})) return value_text(shown);
  const js::Json* score = js::member(trait, "score");
  if (!score || !score->is_number()) return "N/A";
  return js::number_text(js::round_half_up(score->get<double>()));
}

}  // namespace

TraitLabelText trait_label_text(const js::Json& summary) {
  const js::Json* trait = js::first_present(summary, {"traitScore", "grading", "display.traitScore"});
  const js::Json* state = js::member(trait, "state");
  return {
      .collection = identity_text(js::at_path(summary, "display.collection")),
      .item = identity_text(js::at_path(summary, "display.item")),
      .number = identity_text(js::at_path(summary, "display.number")),
      .score = score_text(trait),
      .rank = value_text(js::member(trait, "rank")),
      .total = value_text(js::first_present(trait, {"rankTotal", "evaluatedItems"})),
      .state = value_text(state),
      .state_attribute = identity_text(state),
  };
}

}  // namespace velkor::render
