#pragma once
// The frame document of an inscription with real content, as a collector expects a frame to show
// it: the content centred on a transparent background and scaled to fit the frame.

#include <string>
#include <string_view>

#include "reply.h"

namespace velkor::viewer_api {

// Pictures scale as images, sound gets a player, texts are set as a page scaled to fit, and
// documents (HTML and anything else) fill the frame. Content loads from its content address
// (/content/<id>), the recursive address inscriptions use, so the frame works on any API origin.
std::string content_frame(std::string_view id, const Reply& content);

}  // namespace velkor::viewer_api
