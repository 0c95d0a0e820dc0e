#pragma once
// Numeric parameters of a runtime spec: the field converted to a number, or
// its default when the field is absent, null or converts to no finite number.

#include <string_view>

#include "core/js_value.h"

namespace velkor::model {

double number_parameter(const js::Json* record, std::string_view path, double fallback);

}  // namespace velkor::model
