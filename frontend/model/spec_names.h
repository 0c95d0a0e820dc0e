#pragma once
// The names that decide how a spec record is drawn: its runtime component
// (suitcase, album) and its layout name (case).

#include <string>
#include <string_view>

#include "core/js_value.h"

namespace velkor::model {

// `runtime.component`, else `render.component`, else `kind`; as lower-case text.
std::string runtime_component_name(const js::Json& spec);

enum class RuntimeKind { None, Suitcase, Album };

// Suitcase when the runtime component name contains "suitcase", else album
// when it contains "album", else none.
RuntimeKind runtime_kind(std::string_view component_name);

// `layoutName`, else `spec.layoutName`, else `layout.name`; lower-cased, not trimmed.
std::string layout_name(const js::Json& spec);

}  // namespace velkor::model
