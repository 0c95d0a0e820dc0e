/*
 * Draws the badge's text from the label in its props.
 */
#include "render/runtime_badge.h"

namespace velkor::render {

ui::Element RuntimeBadge::render() { return ui::h("div").cls("runtime-badge").text("Runtime · " + props().label); }

}  // namespace velkor::render
