/*
 * Measures the drawing and the stage in the DOM, cuts them to the visible rectangle and hands it
 * to the host, which answers later through a callback; a picture with nothing to show is dropped
 * silently.
 */
#include "shell/stage_picture.h"

#include <algorithm>

namespace velkor::shell {

// A drawing at x -20 and 500 wide, in a stage at x 0 and 400 wide, under a viewport 1000 wide,
// gives left 0 and right 400. Without overlap, right minus left falls below 1 and the result is
// none.
std::optional<ui::Rect> visible_stage_area(const ui::Rect& drawing, const ui::Rect& stage_box,
                                           platform::Viewport viewport) {
  double left = std::max({drawing.x, stage_box.x, 0.0});
  double top = std::max({drawing.y, stage_box.y, 0.0});
  double right = std::min({drawing.x + drawing.width, stage_box.x + stage_box.width, viewport.width});
  double bottom = std::min({drawing.y + drawing.height, stage_box.y + stage_box.height, viewport.height});
  // The host takes nothing smaller than one pixel square.
  if (right - left < 1 || bottom - top < 1) return std::nullopt;
  return ui::Rect{left, top, right - left, bottom - top};
}

void take_stage_picture(Services& services, const ui::Rect& area, PictureTarget target, const std::string& name) {
  auto& window = services.window;
  if (target == PictureTarget::Clipboard) {
    // The callback keeps a reference to the window, so services must outlive the host's answer.
    services.host.copy_stage_picture(area, [&window](platform::HostResult<platform::Done> result) {
      if (!result) window.console_error("Unable to copy picture", result.error().description);
    });
    return;
  }
  // A success may carry no string; that is not logged as a failure.
  services.host.save_stage_picture(area, name, [&window](platform::HostResult<std::optional<std::string>> result) {
    if (!result) window.console_error("Unable to save picture", result.error().description);
  });
}

void take_stage_picture(ui::Dom& dom, const StageNodes& nodes, Services& services, PictureTarget target,
                        const std::string& name) {
  if (!nodes.stage.node || !nodes.frame.node) return;
  ui::NodeId drawing = dom.first_child(nodes.frame.node);
  if (!drawing) return;
  ui::Rect stage = dom.rect(nodes.stage.node);
  // The client size leaves out scroll bars, which would otherwise count as part of the picture.
  ui::ScrollState scroll = dom.scroll(nodes.stage.node);
  auto area = visible_stage_area(dom.rect(drawing), {stage.x, stage.y, scroll.client_width, scroll.client_height},
                                 services.window.viewport());
  if (area) take_stage_picture(services, *area, target, name);
}

}  // namespace velkor::shell
