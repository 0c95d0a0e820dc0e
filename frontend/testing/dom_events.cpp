/*
 * Turns a simulated user action into a dispatched event. Where the action changes a control, its
 * properties are written first, so that a handler reading the node finds the same value as the
 * event carries.
 */
#include "testing/dom_events.h"

namespace velkor::testkit {

void click(platform::MemoryDom& dom, ui::NodeId target) { dom.dispatch(target, {.type = "click"}); }

void type_into(platform::MemoryDom& dom, ui::NodeId input, std::string value) {
  dom.set_property(input, "value", value);
  dom.dispatch(input, {.type = "input", .value = std::move(value)});
}

void change(platform::MemoryDom& dom, ui::NodeId control, std::string value, bool checked) {
  dom.set_property(control, "value", value);
  dom.set_property(control, "checked", checked);
  dom.dispatch(control, {.type = "change", .value = std::move(value), .checked = checked});
}

void submit(platform::MemoryDom& dom, ui::NodeId form) { dom.dispatch(form, {.type = "submit"}); }

}  // namespace velkor::testkit
