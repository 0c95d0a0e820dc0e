/*
 * Follows a path into a record and returns the fallback unless a finite number comes out.
 */
#include "model/runtime_parameter.h"

#include <cmath>

namespace velkor::model {

double number_parameter(const js::Json* record, std::string_view path, double fallback) {
  const js::Json* value = js::at_path(record, path);
  // Tested before converting, because null would convert to 0.
  if (!js::present(value)) return fallback;
  double number = js::to_number(value);
  return std::isfinite(number) ? number : fallback;
}

}  // namespace velkor::model
