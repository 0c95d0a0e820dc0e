/*
 * Lists and objects give an empty line here, not the text to_text would make of them.
 */
#include "model/line_text.h"

namespace velkor::model {

std::optional<std::string> line_text(const js::Json* value) {
  if (!js::present(value)) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number() || value->is_boolean()) return js::to_text(*value);
  return std::string();
}

}  // namespace velkor::model
