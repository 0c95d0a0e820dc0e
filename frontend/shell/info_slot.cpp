/*
 * Frames the info panel as a labelled scroll region and hands its props straight through.
 */
#include "shell/info_slot.h"

#include "shell/content_info_panel.h"
#include "ui/scroll_region.h"

namespace velkor::shell {

// number_shown is left out: two std::function objects cannot be compared.
bool InfoSlot::should_update(const InfoSlotProps& old) const {
  return old.id != props().id || old.specId != props().specId;
}

ui::Element InfoSlot::render() {
  return ui::h("aside")
      .cls("viewer-info-panel")
      .child(ui::scroll_region(ui::h("div").cls("viewer-info-scroll"), "Content info")
                 .child(ui::view<ContentInfoPanel>({props().id, props().specId, props().number_shown})));
}

}  // namespace velkor::shell
