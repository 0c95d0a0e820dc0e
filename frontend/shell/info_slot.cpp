#include "shell/info_slot.h"

#include <utility>

#include "shell/content_info_panel.h"
#include "ui/component.h"
#include "ui/scroll_region.h"

namespace velkor::shell {

ui::Element info_slot(const model::InfoRecord& record, std::function<void(std::optional<double>)> number_shown) {
  return ui::h("aside")
      .cls("viewer-info-panel")
      .child(ui::scroll_region(ui::h("div").cls("viewer-info-scroll"), "Content info")
                 .child(ui::view<ContentInfoPanel>({record.id, record.specId, std::move(number_shown)})));
}

}  // namespace velkor::shell
