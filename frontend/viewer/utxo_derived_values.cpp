/*
 * Recomputes, from a finished load and the current selection, what a draw and a report need to
 * look up; nothing is cached between calls. derive_utxo_values fills its struct in dependency
 * order: the selection and the root's pair first, then the case flag, then the back content and
 * label, which read those fields. The pointers it hands out lead into `results`, so that object
 * must outlive them and stay unchanged meanwhile. utxo_info_record separately builds the record
 * for the info callback.
 */
#include "viewer/utxo_derived_values.h"

#include <algorithm>

#include "model/spec_record.h"
#include "viewer/structural_back_content.h"

namespace velkor::viewer {

namespace {

const model::SidePair* pair_with_front(const std::vector<model::SidePair>& pairs, const std::string& id) {
  auto found =
      std::find_if(pairs.begin(), pairs.end(), [&](const model::SidePair& pair) { return pair.frontId == id; });
  return found == pairs.end() ? nullptr : &*found;
}

std::optional<std::string> runtime_label(const UtxoLoadResult& results, const UtxoDerivedValues& derived,
                                         bool runtimeEnabled) {
  // An empty rootId compares unequal to any id, so a selected item in a UTXO without a root gets
  // no label either.
  if (derived.selected && derived.selected->id != results.rootId) return std::nullopt;
  // Tested before the runtime switch: a paired case root is labelled even with runtimes disabled.
  if (derived.case_root && derived.root_pair) return "Case";
  if (!runtimeEnabled || !results.root_spec) return std::nullopt;
  switch (model::runtime_kind(*results.root_spec)) {
    case model::RuntimeKind::Suitcase: return "Suitcase";
    case model::RuntimeKind::Album: return "Album";
    case model::RuntimeKind::None: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

UtxoDerivedValues derive_utxo_values(const UtxoLoadResult& results, std::optional<std::size_t> selection,
                                     bool runtimeEnabled) {
  UtxoDerivedValues derived;
  for (const auto& placement : results.placements) derived.ids.push_back(placement.id);
  // An index past the end counts as no selection.
  if (selection && *selection < results.placements.size()) derived.selected = &results.placements[*selection];
  if (results.rootId) {
    auto group = std::find_if(results.groups.begin(), results.groups.end(),
                              [&](const model::StructuralGroup& g) { return g.specId == *results.rootId; });
    if (group != results.groups.end()) derived.root_group = &*group;
    derived.root_pair = pair_with_front(results.pairs, *results.rootId);
  }
  if (derived.selected) derived.selected_pair = pair_with_front(results.pairs, derived.selected->id);
  derived.case_root = results.root_spec && model::is_case_layout(*results.root_spec);
  if (derived.root_pair && derived.case_root) {
    derived.back_content_id = pick_back_content(derived.root_group, derived.root_pair->frontId,
                                                derived.root_pair->backId, results.placements);
  }
  // Comes last because it reads the selection, case flag and root pair set above.
  derived.runtime_label = runtime_label(results, derived, runtimeEnabled);
  return derived;
}

model::InfoRecord utxo_info_record(const UtxoLoadResult& results, const model::Placement* selected) {
  model::InfoRecord record{std::nullopt, results.rootId, {}};
  for (const auto& placement : results.placements) record.contents.push_back({placement.id, placement.offset});
  // The id falls back in steps: selected item, item at offset 0, first placement, then the root
  // id, which may itself be empty.
  if (selected) {
    record.id = selected->id;
  } else if (auto at_zero = std::find_if(results.placements.begin(), results.placements.end(),
                                         [](const model::Placement& p) { return p.offset == 0; });
             at_zero != results.placements.end()) {
    record.id = at_zero->id;
  } else if (!results.placements.empty()) {
    record.id = results.placements.front().id;
  } else {
    record.id = results.rootId;
  }
  return record;
}

}  // namespace velkor::viewer
