#pragma once
// A spec record, read once where its body arrives: every field a view draws
// from, each through its fallback chain.

#include <optional>
#include <string>
#include <vector>

#include "core/js_value.h"
#include "model/album_parameters.h"
#include "model/label_area.h"
#include "model/runtime_assets.h"
#include "model/spec_names.h"
#include "model/suitcase_parameters.h"

namespace velkor::model {

// An element of a spec's slot list.
struct SlotRecord {
  std::optional<double> key;         // `slot`, else `index`, else `id`: the first that reads as a number
  std::optional<double> x, y, w, h;  // `w` then `width`, `h` then `height`; null and "" read 0; none unless finite

  bool operator==(const SlotRecord&) const = default;
};

struct SpecRecord {
  std::vector<SlotRecord> slots;                    // `slots`, then `spec.slots`, then `layout.slots`; a list
  std::optional<double> layoutWidth, layoutHeight;  // `layout.width` then `width`: the first finite, non-zero number
  std::string layoutName;                           // `layoutName`, then `spec.layoutName`, then `layout.name`
  std::optional<LabelArea> labelArea;               // `label.area`, when its four values read as finite numbers
  std::optional<std::string> labelTemplateId;       // `label.template.id` as text
  std::string runtimeComponent;           // `runtime.component`, then `render.component`, then `kind`; lower-cased
  std::optional<std::string> shelfTitle;  // `serial`, when a text: a suitcase shelf's title
  SuitcaseParameters suitcase;
  AlbumParameters album;
  RuntimeAssets assets;

  bool operator==(const SpecRecord&) const = default;
};

SpecRecord read_spec_record(const js::Json& spec);

// The layout name equals "case".
bool is_case_layout(const SpecRecord& spec);

RuntimeKind runtime_kind(const SpecRecord& spec);

// A runtime component, or a non-empty slot list: such content can be the root of a UTXO.
bool qualifies_as_root(const SpecRecord& spec);

}  // namespace velkor::model
