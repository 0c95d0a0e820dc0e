#include "shell/settings_dialog.h"

namespace velkor::shell {

ui::Element SettingsDialog::render() { return ui::h("div").cls("viewer-settings-backdrop"); }

}  // namespace velkor::shell
