#pragma once
// Pictures of the drawn stage: the controller's drawing, as far as the stage
// shows it, saved through the host to a file the user picks or put on the
// clipboard. A failure goes to the console, as window operations' do.

#include <optional>
#include <string>

#include "platform/browser_window.h"
#include "services/services.h"
#include "shell/stage.h"
#include "ui/dom.h"

namespace velkor::shell {

// The drawing cut to the stage's visible box (its client area) and to the
// viewport, in CSS pixels of the viewport; none when nothing of it shows.
std::optional<ui::Rect> visible_stage_area(const ui::Rect& drawing, const ui::Rect& stage_box,
                                           platform::Viewport viewport);

enum class PictureTarget { File, Clipboard };

// `name` is offered as the file's name (the host makes it a safe one).
void take_stage_picture(Services& services, const ui::Rect& area, PictureTarget target, const std::string& name);

// The picture of what the stage shows of the controller's drawing, measured in `dom`; nothing while the stage
// shows no drawing.
void take_stage_picture(ui::Dom& dom, const StageNodes& nodes, Services& services, PictureTarget target,
                        const std::string& name);

}  // namespace velkor::shell
