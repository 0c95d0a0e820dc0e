#pragma once
// How the info panel shows a record's values as text.

#include <optional>
#include <string>

#include "model/spec_wrapper.h"

namespace velkor::shell {

inline constexpr const char* no_value = "\u2014";

// A value's line unchanged; an em dash where it has none or it is empty (see model::line_text).
std::string info_value(const std::optional<std::string>& line);

// "width × height" of the content spec's layout when it has one, else an em dash;
// a missing side shows as an em dash.
std::string layout_value(const std::optional<model::SpecWrapper::LayoutSize>& layout);

}  // namespace velkor::shell
