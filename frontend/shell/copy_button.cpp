#include "shell/copy_button.h"

#include "services/services.h"

namespace velkor::shell {

namespace {

constexpr int feedback_milliseconds = 1500;
constexpr const char* copied_text = "Copied";

}  // namespace

void CopyButton::copy() {
  auto& window = context<Services>().window;
  window.copy_text(props().text, on_latest(copies_, [this, &window](bool copied) {
                     copied_ = copied;
                     if (copied) window.after(feedback_milliseconds, on_latest(copies_, [this] { copied_ = false; }));
                   }));
}

// While the button says it has copied, that is its name too: what is heard matches what is seen.
std::string CopyButton::accessible_name() const {
  if (copied_) return copied_text;
  return props().name.empty() ? props().title : props().name;
}

ui::Element CopyButton::render() {
  return ui::h("button")
      .cls("viewer-copy-button")
      .cls_if(copied_, "is-copied")
      .attr("type", "button")
      .attr("title", props().title)
      .attr("aria-label", accessible_name())
      .text(copied_ ? copied_text : props().label)
      .on("click", [this](ui::Event& event) {
        event.stop_propagation();
        copy();
      });
}

}  // namespace velkor::shell
