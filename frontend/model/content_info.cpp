/*
 * Reads one info body into several parallel views that differ in how they convert the same fields.
 * The case back takes raw JSON through fallback chains, the panel takes one-line texts from single
 * paths, and the whole body is copied alongside. Each part is an owned copy, so the record does
 * not depend on the body's lifetime.
 */
#include "model/content_info.h"

#include "model/line_text.h"

namespace velkor::model {

js::Json shown_value(const js::Json& body, std::initializer_list<std::string_view> paths) {
  const js::Json* value = js::first_present(body, paths);
  // Returns a copy because `value` points into `body`; a default Json is null, which stands for a
  // chain that found nothing.
  return value ? *value : js::Json();
}

namespace {

std::optional<std::string> line_at(const js::Json& body, std::string_view path) {
  return line_text(js::at_path(body, path));
}

}  // namespace

ContentInfo read_content_info(const js::Json& body) {
  const js::Json* spec = js::member(body, "spec");
  const js::Json* error = js::member(body, "error");
  // The initializers must follow the declaration order in the header. With `head.number` 12, the
  // case back holds the JSON 12, the panel the text "12" and `number` the double 12. An `error` of
  // "" or false gives none, whereas `spec` is tested only for presence.
  return {.caseBack = {.number = shown_value(body, {"head.number", "meta.number"}),
                       .contentType = shown_value(body, {"head.contentType", "summary.content_type"}),
                       .postage = shown_value(body, {"summary.postage"}),
                       .height = shown_value(body, {"head.height", "summary.height"}),
                       .timestamp = shown_value(body, {"head.timestamp", "summary.timestamp"}),
                       .satpoint = shown_value(body, {"head.satpoint"}),
                       .collection = shown_value(body, {"meta.collection_name", "meta.collection"}),
                       .item = shown_value(body, {"meta.name"})},
          .panel = {.name = line_at(body, "summary.name"),
                    .collection = line_at(body, "summary.collection"),
                    .kind = line_at(body, "summary.kind"),
                    .postage = line_at(body, "summary.postage"),
                    .contentType = line_at(body, "summary.content_type"),
                    .number = line_at(body, "head.number"),
                    .utxo = line_at(body, "head.utxo"),
                    .owner = line_at(body, "head.owner"),
                    .height = line_at(body, "head.height"),
                    .timestamp = line_at(body, "head.timestamp"),
                    .satpoint = line_at(body, "head.satpoint")},
          .number = js::number_or_none(js::at_path(body, "head.number")),
          .spec = js::present(spec) ? std::optional(read_spec_wrapper(*spec)) : std::nullopt,
          .error = js::truthy(error) ? std::optional(js::to_text(*error)) : std::nullopt,
          .shownJson = body};
}

}  // namespace velkor::model
