/*
 * Appends the unit to number_text's form: 12.0 gives "12px", 0.5 gives "0.5%".
 */
#include "core/css_units.h"

#include "core/js_value.h"

namespace velkor::js {

std::string px(double value) { return js::number_text(value) + "px"; }

std::string percent(double value) { return js::number_text(value) + "%"; }

}  // namespace velkor::js
