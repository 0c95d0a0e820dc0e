/*
 * Builds the modal question as a tree of elements and reports the choice through the callback
 * given by the caller. It holds no state and does not close itself: taking the prompt away is left
 * to whoever receives the answer.
 */
#include "shell/api_switch_prompt.h"

#include <utility>

#include "common/shown_text.h"
#include "common/web_origin.h"

namespace velkor::shell {

using ui::Element;
using ui::h;

Element api_switch_prompt(const std::string& base_url, std::function<void(ApiSwitch)> answer) {
  auto button = [&answer](const char* caption, ApiSwitch choice) {
    // The click handler holds its own copy of answer, because it runs after this function has
    // returned.
    return h("button")
        .attr("type", "button")
        .cls("viewer-settings-button")
        .text(caption)
        .on("click", [answer, choice](ui::Event&) { answer(choice); });
  };
  // No press outside closes it: the question needs one of its two answers.
  return h("div")
      .cls("viewer-settings-backdrop")
      .cls("viewer-api-switch-backdrop")
      .child(h("section")
                 .cls("viewer-settings")
                 .cls("viewer-api-switch")
                 .attr("role", "alertdialog")
                 .attr("aria-modal", "true")
                 .attr("aria-label", "Another API")
                 .child(h("div")
                            .cls("viewer-settings-body")
                            .child(h("p")
                                       .cls("viewer-api-switch-question")
                                       .child(ui::text("Use the API at "))
                                       .child(h("bdi").text(shown_text(web_origin(base_url).value_or(base_url))))
                                       .child(ui::text(" until the window closes?")))
                            .child(h("div")
                                       .cls("viewer-settings-actions")
                                       .child(button("Keep current", ApiSwitch::Keep))
                                       .child(button("Use it", ApiSwitch::Use).cls("is-primary")))));
}

}  // namespace velkor::shell
