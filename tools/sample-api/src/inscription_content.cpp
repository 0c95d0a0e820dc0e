/*
 * Stores an inscription's content under its id twice, framed and raw; the frame is built first,
 * because the content is then moved away.
 */
#include "inscription_content.h"

#include "content_frame.h"

namespace velkor::sample_api {

std::optional<Failure> add_inscription_content(FixtureSet& fixtures, const std::string& id, Reply content) {
  const Reply frame{.content_type = std::string(kHtmlType), .body = content_frame(id, content)};
  if (auto clash = fixtures.add(Resource::Frame, id, frame)) return clash;
  return fixtures.add(Resource::Raw, id, std::move(content));
}

}  // namespace velkor::sample_api
