#include "shell/copy_button.h"

#include "services/services.h"

namespace velkor::shell {

namespace {

constexpr int feedback_milliseconds = 1500;

}  // namespace

void CopyButton::copy() {
  auto& window = context<Services>().window;
  window.copy_text(props().text, on_latest(copies_, [this, &window](bool copied) {
                     copied_ = copied;
                     if (copied) window.after(feedback_milliseconds, on_latest(copies_, [this] { copied_ = false; }));
                   }));
}

ui::Element CopyButton::render() {
  return ui::h("button")
      .cls("viewer-copy-button")
      .cls_if(copied_, "is-copied")
      .attr("type", "button")
      .attr("title", props().title)
      .attr("aria-label", props().title)
      .text(copied_ ? "Copied" : props().label)
      .on("click", [this](ui::Event& event) {
        event.stop_propagation();
        copy();
      });
}

}  // namespace velkor::shell
