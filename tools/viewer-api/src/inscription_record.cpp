/*
 * Derives the record from two stored replies: the content info gives most fields, the raw reply
 * gives the length and, as a last resort, the content type. field() turns a missing section or
 * member into null, so the record carries the same keys whatever the fixtures hold.
 */
#include "inscription_record.h"

#include <string>

namespace velkor::viewer_api {
namespace {

// `record[section][name]`, else null.
Json field(const Json& record, const char* section, const char* name) {
  if (!record.is_object() || !record.contains(section) || !record[section].is_object()) return nullptr;
  return record[section].value(name, Json());
}

Json first_present(Json first, Json second) { return first.is_null() ? std::move(second) : std::move(first); }

}  // namespace

std::optional<Json> inscription_record(const FixtureSet& fixtures, std::string_view id) {
  const Reply* info_reply = fixtures.find(Resource::ContentInfo, id);
  const Reply* raw = fixtures.find(Resource::Raw, id);
  if (!info_reply && !raw) return std::nullopt;
  // An info reply with another status counts as no info. A body that does not parse becomes a
  // discarded value, which is no object, so field() gives null for it.
  const Json info = info_reply && info_reply->status == 200 ? Json::parse(info_reply->body, nullptr, false) : Json();

  Json content_type = first_present(field(info, "head", "contentType"), field(info, "summary", "content_type"));
  if (content_type.is_null() && raw) content_type = raw->content_type;
  return Json{
      {"id", std::string(id)},
      {"number", field(info, "head", "number")},
      {"content_type", content_type},
      {"content_length", raw ? Json(raw->body.size()) : Json()},
      {"height", field(info, "head", "height")},
      {"timestamp", field(info, "head", "timestamp")},
      {"output", field(info, "head", "utxo")},
      {"satpoint", field(info, "head", "satpoint")},
      {"value", field(info, "summary", "postage")},
  };
}

}  // namespace velkor::viewer_api
