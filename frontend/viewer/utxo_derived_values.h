#pragma once
// What the UTXO view works out from its load results and selection each time
// it draws: the focused item, the root's group and pair, the case back's
// content and the badge label.

#include <optional>
#include <string>
#include <vector>

#include "model/info_record.h"
#include "viewer/utxo_loader.h"

namespace velkor::viewer {

// Pointers lead into the results they were derived from.
struct UtxoDerivedValues {
  std::vector<std::string> ids;
  const model::Placement* selected = nullptr;
  const model::StructuralGroup* rootGroup = nullptr;
  const model::SidePair* rootPair = nullptr;
  const model::SidePair* selectedPair = nullptr;
  bool caseRoot = false;
  std::optional<std::string> backContentId;
  std::optional<std::string> runtimeLabel;  // "Case", "Suitcase" or "Album"
};

UtxoDerivedValues derive_utxo_values(const UtxoLoadResult& results, std::optional<std::size_t> selection,
                                     bool runtimeEnabled);

model::InfoRecord utxo_info_record(const UtxoLoadResult& results, const model::Placement* selected);

}  // namespace velkor::viewer
