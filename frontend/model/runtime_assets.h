#pragma once
// The pictures a runtime spec names under `assets`, as the references it gives.

#include <string>

#include "core/js_value.h"

namespace velkor::model {

// Each reference is empty when absent or not a text.
struct RuntimeAssets {
  std::string storage, caseTemplate, lidClosed, lidOpen;  // the suitcase's
  std::string pageBackplate, cover;                       // the album's

  bool operator==(const RuntimeAssets&) const = default;
};

RuntimeAssets read_runtime_assets(const js::Json& spec);

}  // namespace velkor::model
