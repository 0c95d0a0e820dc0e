/*
 * Builds the shortcuts overlay from a fixed table, one row per line, and keeps no state of its
 * own. A press on the backdrop and the × button both call the `close` that was passed in; Escape
 * is not handled here. The table is text alone and is not tied to key_command, so a key changed
 * there has to be changed here as well.
 */
#include "shell/key_help.h"

#include <utility>
#include <vector>

namespace velkor::shell {

namespace {

using ui::Element;
using ui::h;

struct KeyLine {
  const char* keys;
  const char* action;
  // An entry that leaves this out gets false, so just the two picture lines spell it out.
  bool needs_host = false;  // the keys that only the desktop window answers
};

// Built on the first call and shared by later ones, so the returned reference stays valid between
// draws.
const std::vector<KeyLine>& key_lines() {
  static const std::vector<KeyLine> lines = {
      {"/  or  Ctrl+L", "Search: focus the field and select its text"},
      {"Escape", "Close the dialog, or leave the search field"},
      {"\u2190  \u2192", "Previous and next item, or the suitcase's and album's own arrows"},
      {"Alt+\u2190  Alt+\u2192", "Back and forward through what you viewed (also the mouse's side buttons)"},
      {"[  ]", "Previous and next inscription number"},
      {"Ctrl+I", "Show or hide the content info"},
      {"F5  or  Ctrl+R", "Reload what is shown"},
      {"F11", "Full screen"},
      {"Ctrl+S", "Save the stage as a picture", true},
      {"Ctrl+Shift+C", "Copy the stage as a picture", true},
      {"?", "This list"},
  };
  return lines;
}

}  // namespace

// `close` is copied into both handlers and called without a check, so it must not be empty.
Element key_help(bool in_host, std::function<void()> close) {
  std::vector<Element> rows;
  for (const KeyLine& line : key_lines()) {
    if (line.needs_host && !in_host) continue;
    rows.push_back(h("tr").child(h("th").child(h("kbd").text(line.keys))).child(h("td").text(line.action)));
  }
  // A press inside the dialog bubbles up to the backdrop too; the two targets are equal only when
  // the backdrop itself was pressed.
  auto closing = [close](ui::Event& event) {
    if (event.target == event.current_target) close();
  };
  // The viewer-settings classes are shared with the settings dialog, so a change to their styles
  // shows in both.
  return h("div")
      .cls("viewer-settings-backdrop")
      .cls("viewer-help-backdrop")
      .on("pointerdown", closing)
      .child(h("section")
                 .cls("viewer-settings")
                 .cls("viewer-help")
                 .attr("role", "dialog")
                 .attr("aria-modal", "true")
                 .attr("aria-label", "Keyboard shortcuts")
                 .child(h("header")
                            .cls("viewer-settings-header")
                            .child(h("strong").text("Keyboard shortcuts"))
                            .child(h("button")
                                       .attr("type", "button")
                                       .cls("viewer-icon-button")
                                       .attr("title", "Close shortcuts")
                                       .attr("aria-label", "Close shortcuts")
                                       .text("\u00d7")
                                       .on("click", [close](ui::Event&) { close(); })))
                 .child(h("div")
                            .cls("viewer-settings-body")
                            .child(h("table").cls("viewer-help-keys").child(h("tbody").children(std::move(rows))))));
}

}  // namespace velkor::shell
