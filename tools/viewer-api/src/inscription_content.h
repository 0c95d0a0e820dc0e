#pragma once
// An inscription's own content, as opposed to a stand-in: what its content address and raw
// reads serve, with the frame document that shows it.

#include <optional>
#include <string>

#include "common/error_or.h"
#include "fixture_set.h"

namespace velkor::viewer_api {

// Adds `content` as the raw content and a frame document that shows it centred and scaled to
// fit (content_frame.h). Fails when either is already defined.
Status add_inscription_content(FixtureSet& fixtures, const std::string& id, Reply content);

}  // namespace velkor::viewer_api
