/*
 * Converts each entry with placement_of, which refuses the unusable ones, then sorts what remains
 * by offset.
 */
#include "model/content_offsets.h"

#include <algorithm>
#include <cmath>

namespace velkor::model {
namespace {

std::optional<Placement> placement_of(const js::Json& entry, int index) {
  if (!entry.is_object()) return std::nullopt;
  const js::Json* id = js::member(entry, "id");
  const js::Json* offset = js::member(entry, "offset");
  // A null offset must be refused before to_number, which reads null as 0 and would place the
  // entry at the start. The NaN test below could not catch it.
  if (!js::present(id) || !js::present(offset)) return std::nullopt;
  std::string text = js::to_text(*id);
  double number = js::to_number(offset);
  // An offset that reads as no number cannot be ordered or grouped.
  if (text.empty() || std::isnan(number)) return std::nullopt;
  return Placement{std::move(text), index, number};
}

}  // namespace

ContentOffsets read_content_offsets(const js::Json& body) {
  ContentOffsets record;
  const js::Json* entries = js::member(body, "entries");
  if (!entries || !entries->is_array()) return record;
  int index = 0;
  for (const auto& entry : *entries) {
    if (auto placement = placement_of(entry, index)) record.entries.push_back(std::move(*placement));
    ++index;
  }
  // Entries with equal offsets keep their received order because the sort is stable. The
  // comparison needs the NaN offsets gone, since NaN breaks the ordering that std::stable_sort
  // requires.
  std::stable_sort(record.entries.begin(), record.entries.end(),
                   [](const Placement& a, const Placement& b) { return a.offset < b.offset; });
  return record;
}

}  // namespace velkor::model
