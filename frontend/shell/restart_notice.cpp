/*
 * Wraps the sentence in an alert, a role that screen readers announce unprompted.
 */
#include "shell/restart_notice.h"

namespace velkor::shell {

ui::Element restart_notice(const std::string& text) {
  return ui::h("div").cls("viewer-restart-notice").attr("role", "alert").child(ui::h("p").text(text));
}

}  // namespace velkor::shell
