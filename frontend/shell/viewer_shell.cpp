#include "shell/viewer_shell.h"
namespace velkor::shell {
ui::Element ViewerShell::render() { return ui::h("main").cls("viewer-shell").text("UTXO Viewer"); }
}  // namespace velkor::shell
