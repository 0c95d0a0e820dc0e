#include "shell/content_info_panel.h"

namespace velkor::shell {

ui::Element ContentInfoPanel::render() { return ui::h("div"); }

}  // namespace velkor::shell
