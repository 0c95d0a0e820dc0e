/*
 * Turns optional record values into display text, one fallback for all.
 */
#include "shell/info_value.h"

namespace velkor::shell {

std::string info_value(const std::optional<std::string>& line) { return line && !line->empty() ? *line : no_value; }

std::string layout_value(const std::optional<model::SpecWrapper::LayoutSize>& layout) {
  if (!layout) return no_value;
  // A width of "3" without a height reads "3 × —".
  return info_value(layout->width) + " \u00d7 " + info_value(layout->height);
}

}  // namespace velkor::shell
