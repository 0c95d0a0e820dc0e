/*
 * Draws the search form and, beneath the field, a menu of recent inputs. The text and the list
 * belong to the owner: typing, choosing, submitting and clearing are reported through the props,
 * and new props bring the result back. Kept here are whether the menu is open, which entry is
 * highlighted and which focus request was last seen. The matches are worked out anew for each key,
 * choice and draw, so a highlighted index is checked against the current count before Enter uses
 * it.
 */
#include "shell/search_field.h"

#include <algorithm>

#include "core/js_value.h"

namespace velkor::shell {

namespace {

using ui::Element;
using ui::h;

// Links the input's aria-controls to the list's id, so both must use the same text.
constexpr const char* menu_id = "viewer-recent-inputs";

}  // namespace

// Looks for the typed text anywhere in an input, in either letter case; a blank field offers the
// whole list.
std::vector<std::string> SearchField::matches() const {
  std::string typed = js::lower(js::trim(props().value));
  std::vector<std::string> shown;
  for (const std::string& input : props().recent) {
    if (typed.empty() || js::lower(input).find(typed) != std::string::npos) shown.push_back(input);
  }
  return shown;
}

void SearchField::focus_if_asked() {
  // The number is compared with the last one seen, so ordinary redraws do not pull the focus back
  // to the field.
  if (props().focus_requests == focused_requests_) return;
  // Noted before focusing, because the focus handler invalidates the view and the update comes
  // through here again.
  focused_requests_ = props().focus_requests;
  if (input_.node) dom().focus(input_.node, ui::FocusText::Select);
}

void SearchField::close_menu() {
  open_ = false;
  highlighted_.reset();
  invalidate();
}

void SearchField::choose(std::size_t entry) {
  auto shown = matches();
  // An index past the last match means "Clear history", matching the order in which menu adds the
  // items.
  if (entry < shown.size()) {
    close_menu();
    // `shown` is a copy, so the text stays valid even if the owner replaces the list during the
    // call.
    if (props().chosen) props().chosen(shown[entry]);
  } else if (props().clear_recent) {
    // open_ stays set; render hides the menu once the owner passes an empty list.
    highlighted_.reset();
    props().clear_recent();
  }
}

void SearchField::key_down(ui::Event& event) {
  auto shown = matches();
  // Three matches make four entries, with index 3 for clearing. Without matches there is no menu
  // and nothing to walk.
  std::size_t entries = shown.empty() ? 0 : shown.size() + 1;  // the matches and "Clear history"
  if (event.key == "ArrowDown" || event.key == "ArrowUp") {
    if (entries == 0) return;
    // Keeps the arrow from also moving the caret to the start or end of the text.
    event.prevent_default();
    bool down = event.key == "ArrowDown";
    // The first press starts at the top for Down and at "Clear history" for Up.
    if (!open_ || !highlighted_) {
      highlighted_ = down ? 0 : entries - 1;
    } else {
      // Adding entries - 1 steps back without taking an unsigned index below zero: from 0 of 4, (0
      // + 3) % 4 is 3.
      highlighted_ = (*highlighted_ + (down ? 1 : entries - 1)) % entries;
    }
    open_ = true;
    invalidate();
  } else if (event.key == "Enter" && open_ && highlighted_ && *highlighted_ < entries) {
    event.prevent_default();  // the entry, not the typed text
    choose(*highlighted_);
  } else if (event.key == "Escape") {
    event.prevent_default();
    // The first Escape closes a visible menu and the next one leaves the field. open_ can be set
    // while nothing matches, hence the count.
    if (open_ && entries > 0) {
      close_menu();
    } else if (input_.node) {
      dom().blur(input_.node);
    }
  }
}

Element SearchField::menu(const std::vector<std::string>& entries) {
  std::vector<Element> items;
  auto item = [this](std::size_t index, std::string text, const char* cls) {
    return h("li")
        .cls(cls)
        .cls_if(highlighted_ == index, "is-highlighted")
        .attr("role", "option")
        .attr("aria-selected", highlighted_ == index ? "true" : "false")
        .text(std::move(text))
        // Chosen on the press, which must not take the focus from the field.
        .on("pointerdown", [this, index](ui::Event& event) {
          // Losing the focus would run the blur handler, which closes the menu.
          event.prevent_default();
          choose(index);
        });
  };
  for (std::size_t i = 0; i < entries.size(); ++i) items.push_back(item(i, entries[i], "viewer-recent-item"));
  items.push_back(item(entries.size(), "Clear history", "viewer-recent-clear"));
  return h("ul").cls("viewer-recent-list").attr("id", menu_id).attr("role", "listbox").children(std::move(items));
}

Element SearchField::render() {
  auto shown = matches();
  bool menu_shown = open_ && !shown.empty();
  Element form = h("form")
                     .cls("viewer-search")
                     .on("submit",
                         [this](ui::Event& event) {
                           // Without this the browser would submit the form itself and load a
                           // page.
                           event.prevent_default();
                           close_menu();
                           if (props().submitted) props().submitted();
                         })
                     .child(h("input")
                                .attr("type", "text")
                                .attr("placeholder", "Inscription ID, number, UTXO or satpoint")
                                .attr("spellcheck", "false")
                                .attr("autocomplete", "off")
                                .attr("role", "combobox")
                                .attr("aria-controls", menu_id)
                                .attr("aria-expanded", menu_shown ? "true" : "false")
                                .prop("value", props().value)
                                .ref(&input_)
                                .on("input",
                                    [this](ui::Event& event) {
                                      open_ = true;
                                      // The matches change with the text, so an old index could
                                      // point at another entry.
                                      highlighted_.reset();
                                      if (props().typed) props().typed(event.value);
                                    })
                                .on("focus",
                                    [this](ui::Event&) {
                                      open_ = true;
                                      invalidate();
                                    })
                                .on("blur", [this](ui::Event&) { close_menu(); })
                                .on("keydown", [this](ui::Event& event) { key_down(event); }))
                     .child(h("button").cls("viewer-primary-button").attr("type", "submit").text("View"));
  if (menu_shown) form.child(menu(shown));
  return form;
}

}  // namespace velkor::shell
