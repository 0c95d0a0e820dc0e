#include "shell/toolbar.h"

#include <string>
#include <utility>

namespace velkor::shell {

namespace {

using ui::Element;
using ui::h;

Element icon_button(std::string title, std::string symbol, const std::function<void()>& click) {
  return h("button")
      .cls("viewer-icon-button")
      .attr("type", "button")
      .attr("title", title)
      .attr("aria-label", title)
      .text(std::move(symbol))
      .on("click", [click](ui::Event&) { click(); });
}

Element action_buttons(ToolbarState state, const ToolbarActions& actions) {
  return h("div")
      .cls("viewer-toolbar-actions")
      .child(icon_button("Reload", "↻", actions.reload).attr_if(!state.has_input, "disabled", ""))
      // Drawn everywhere, so the build's first view fits the window and the browser alike; the style sheet
      // hides it, and the window's own sheet shows it.
      .child(icon_button("Save picture", "⇩", actions.save_picture)
                 .cls("viewer-host-only")
                 .attr_if(!state.has_input, "disabled", ""))
      .child(icon_button("Toggle content info", "ⓘ", actions.toggle_info).cls_if(state.info_shown, "is-active"))
      .child(icon_button("Settings", "⚙", actions.open_settings))
      .child(icon_button("Minimize", "−", actions.minimize))
      .child(
          icon_button(state.maximized ? "Restore" : "Maximize", state.maximized ? "▣" : "□", actions.toggle_maximize));
}

}  // namespace

Element toolbar(Element search, ToolbarState state, const ToolbarActions& actions) {
  return h("header")
      .cls("viewer-toolbar")
      // The page's first heading, on every view: the logo and title read as the app's name.
      .child(h("div")
                 .cls("viewer-brand")
                 .attr("role", "heading")
                 .attr("aria-level", "1")
                 .child(h("img").cls("viewer-brand-logo").attr("src", "/brand/minihero.webp").attr("alt", "Velkor"))
                 .child(h("div").cls("viewer-brand-title").text("UTXO Viewer")))
      .child(std::move(search))
      .child(action_buttons(state, actions));
}

}  // namespace velkor::shell
