#pragma once
// Where a child's partner lies: the content spec's displayed content, else the
// offset source of an append-layout's first slot.

#include <optional>

#include "core/js_value.h"
#include "model/structural_types.h"

namespace velkor::model {

std::optional<Relation> read_relation(const js::Json* spec);

}  // namespace velkor::model
