/*
 * Small helpers that each store replies in the fixture set under an inscription id: a wrapped spec
 * as JSON, or a page or picture as raw content. None of them lists the inscription in an output;
 * the caller does that with add_output.
 */
#include "builders/structure_kit.h"

#include "builders/builder_kit.h"

namespace velkor::viewer_api {

Status add_confirmed_spec(FixtureSet& fixtures, const std::string& id, const Json& spec) {
  const Json wrapper = {{"detected", true}, {"source", {{"specId", id}}}, {"spec", spec}};
  return fixtures.add(Resource::ContentSpec, id, json_reply(200, wrapper));
}

Status add_spec_inscription(FixtureSet& fixtures, const std::string& id, long long number, const std::string& output,
                            long long offset, const Json& spec) {
  TRY(add_confirmed_spec(fixtures, id, spec));
  return add_plain_inscription(fixtures, id, number, output, offset);
}

// The marker is inserted unescaped inside the head, before the title, so anything put ahead of it
// in the string pushes it further into the page.
Status add_marked_head(FixtureSet& fixtures, const std::string& id, std::string_view marker) {
  std::string page = "<!doctype html><html><head><meta charset=\"utf-8\">";
  page += marker;
  page += "<title>side</title></head><body style=\"margin:0;background:#222\"></body></html>";
  return fixtures.add(Resource::Raw, id, {.content_type = std::string(html_type), .body = std::move(page)});
}

Status add_svg_asset(FixtureSet& fixtures, const std::string& id, const std::string& svg) {
  return fixtures.add(Resource::Raw, id, {.content_type = "image/svg+xml", .body = svg});
}

}  // namespace velkor::viewer_api
