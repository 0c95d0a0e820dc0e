/*
 * Draws one row per entry and skips the redraw when new props carry equal contents. The comparison
 * covers the entries alone, so a prop added later must be added to should_update too, or its
 * changes will not show.
 */
#include "shell/offset_list.h"

#include <string>
#include <utility>

#include "core/js_value.h"
#include "shell/copy_button.h"

namespace velkor::shell {

using ui::h;

bool OffsetList::should_update(const OffsetListProps& old) const { return old.contents != props().contents; }

ui::Element OffsetList::render() {
  std::vector<ui::Element> rows;
  rows.reserve(props().contents.size());
  for (const auto& entry : props().contents) {
    // An entry without an offset keeps its row and reads "Offset —".
    std::string offset = entry.offset ? js::number_text(*entry.offset) : "—";
    rows.push_back(h("div")
                       .cls("desktop-offset-row has-copy")
                       .key(entry.id)
                       .child(h("strong").text("Offset " + offset))
                       .child(h("span").attr("title", entry.id).text(entry.id))
                       .child(ui::view<CopyButton>({entry.id, "Copy inscription ID"})));
  }
  return h("section").cls("desktop-offset-list").children(std::move(rows));
}

}  // namespace velkor::shell
