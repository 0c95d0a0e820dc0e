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
  const model::StructuralGroup* root_group = nullptr;
  const model::SidePair* root_pair = nullptr;
  const model::SidePair* selected_pair = nullptr;
  bool case_root = false;
  std::optional<std::string> back_content_id;
  std::optional<std::string> runtime_label;  // "Case", "Suitcase" or "Album"
};

UtxoDerivedValues derive_utxo_values(const UtxoLoadResult& results, std::optional<std::size_t> selection,
                                     bool runtimeEnabled);

model::InfoRecord utxo_info_record(const UtxoLoadResult& results, const model::Placement* selected);

}  // namespace velkor::viewer
