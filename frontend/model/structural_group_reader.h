#pragma once
// What structural place a spec declares: the `groups` form, else the
// `structure` form (which never names a group number).

#include <optional>

#include "core/js_value.h"
#include "model/structural_types.h"

namespace velkor::model {

std::optional<GroupDeclaration> read_group_declaration(const js::Json* spec);

// "+" or "-" exactly, untrimmed.
std::optional<Side> side_of(const js::Json* value);

}  // namespace velkor::model
