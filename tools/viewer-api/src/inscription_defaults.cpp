#include "inscription_defaults.h"

#include "frame_document.h"

namespace velkor::viewer_api {
namespace {

// "#71234" from the content-info, else the id's index ("i2"): short enough for a small frame.
std::string label_of(const FixtureSet& fixtures, const std::string& id) {
  if (const Reply* info = fixtures.find(Resource::ContentInfo, id)) {
    const Json record = Json::parse(info->body, nullptr, false);
    const Json number = record.is_object() && record.contains("head") && record["head"].is_object()
                            ? record["head"].value("number", Json())
                            : Json();
    if (number.is_number_integer()) return "#" + number.dump();
    if (number.is_string()) return "#" + number.get<std::string>();
  }
  const auto mark = id.rfind('i');
  return mark == std::string::npos ? id : id.substr(mark);
}

}  // namespace

void add_default_content(FixtureSet& fixtures, const std::string& id) {
  // Absent answers only, so neither add can clash.
  if (!fixtures.contains(Resource::Frame, id)) {
    (void)fixtures.add(Resource::Frame, id,
                       {.content_type = std::string(html_type), .body = frame_document(id, label_of(fixtures, id))});
  }
  const Reply* frame = fixtures.find(Resource::Frame, id);
  if (frame && !fixtures.contains(Resource::Raw, id)) (void)fixtures.add(Resource::Raw, id, *frame);
}

}  // namespace velkor::viewer_api
