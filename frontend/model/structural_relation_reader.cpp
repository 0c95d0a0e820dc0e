/*
 * Finds a child's partner as a side and an offset. Displayed content with a valid direction wins;
 * otherwise the append-layout form is tried, which always places the partner before the child.
 */
#include "model/structural_relation_reader.h"

#include <cmath>

#include "model/structural_group_reader.h"

namespace velkor::model {

namespace {

double finite_or_zero(double number) { return std::isfinite(number) ? number : 0; }

std::string lower_text(const js::Json* value) { return value ? js::lower(js::to_text(*value)) : std::string(); }

std::optional<Relation> from_append_layout(const js::Json* spec) {
  if (lower_text(js::at_path(spec, "compose.role")) != "append-layout") return std::nullopt;
  const js::Json* slots = js::first_present(spec, {"slots", "layout.slots"});
  // The list must hold an element before its front is read.
  if (!slots || !slots->is_array() || slots->empty()) return std::nullopt;
  const js::Json& first = slots->front();
  if (lower_text(js::at_path(first, "source.type")) != "offset") return std::nullopt;
  const js::Json* offset = js::at_path(first, "source.offset");
  // A missing, null or non-finite offset becomes 0 and the relation still stands.
  return Relation{Side::Before, js::present(offset) ? finite_or_zero(js::to_number(offset)) : 0};
}

}  // namespace

std::optional<Relation> read_relation(const js::Json* spec) {
  const js::Json* displayed = js::first_present(spec, {"compose.displayedContent", "displayedContent"});
  if (displayed && displayed->is_object()) {
    // Without an exact "+" or "-" the displayed content is ignored, offset included, and control
    // falls through to the append layout.
    if (auto side = side_of(js::member(displayed, "direction"))) {
      return Relation{*side, finite_or_zero(js::to_number(js::member(displayed, "offset")))};
    }
  }
  return from_append_layout(spec);
}

}  // namespace velkor::model
