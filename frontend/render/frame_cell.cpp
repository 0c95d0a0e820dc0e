/*
 * Wraps one inscription's iframe in a keyed div placed by four CSS lengths.
 */
#include "render/frame_cell.h"

#include "render/inscription_iframe.h"

namespace velkor::render {

ui::Element frame_cell(const api::ApiClient& api, const std::string& id, std::string key, std::string cls,
                       const CellPlacement& placement) {
  // ScriptsOnly leaves out allow-same-origin, so the framed document runs in an opaque origin of
  // its own.
  return ui::h("div")
      .key(std::move(key))
      .cls(std::move(cls))
      .style("left", placement.left)
      .style("top", placement.top)
      .style("width", placement.width)
      .style("height", placement.height)
      .child(inscription_iframe(api, id, SandboxPolicy::ScriptsOnly));
}

}  // namespace velkor::render
