#pragma once
// The content-spec body, read once where it arrives. The member reader and the
// layout read different objects of the body, so it carries each, named by its use.

#include <optional>
#include <string>

#include "core/js_value.h"
#include "model/spec_record.h"
#include "model/structural_types.h"

namespace velkor::model {

struct ContentSpec {
  std::optional<std::string> sourceSpecId;  // `source.specId`, when a text
  // `spec`, or the whole body where `spec` is absent or null: what a UTXO member declares.
  SpecRecord memberSpec;
  std::optional<GroupDeclaration> group;  // the member spec's structural place
  std::optional<Relation> relation;       // where the member spec's partner lies
  // The whole body, read one level down for slots and layout name: what a composition layout draws.
  SpecRecord layoutSpec;

  bool operator==(const ContentSpec&) const = default;
};

ContentSpec read_content_spec(const js::Json& body);

}  // namespace velkor::model
