/*
 * Stores one content under two resources: wrapped by content_frame, and as it is. The frame is
 * built first because the last step moves the content away.
 */
#include "inscription_content.h"

#include "content_frame.h"

namespace velkor::viewer_api {

Status add_inscription_content(FixtureSet& fixtures, const std::string& id, Reply content) {
  const Reply frame{.content_type = std::string(html_type), .body = content_frame(id, content)};
  TRY(fixtures.add(Resource::Frame, id, frame));
  return fixtures.add(Resource::Raw, id, std::move(content));
}

}  // namespace velkor::viewer_api
