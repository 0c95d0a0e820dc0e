/*
 * Copies the two names as raw JSON through shown_value and flattens each element of a `traits`
 * array into one line, leaving the list empty for other shapes.
 */
#include "model/collection_meta.h"

#include "model/content_info.h"

namespace velkor::model {
namespace {

std::string text_or_empty(const js::Json* value) { return js::present(value) ? js::to_text(*value) : std::string(); }

}  // namespace

CollectionMeta read_collection_meta(const js::Json& body) {
  CollectionMeta record{shown_value(body, {"collection.name"}), shown_value(body, {"item.name"}), {}};
  if (const js::Json* traits = js::member(body, "traits"); traits && traits->is_array()) {
    for (const auto& trait : *traits) {
      // A trait without a value still takes its line: {"type": "Hat"} gives "Hat: ".
      record.traits.push_back(text_or_empty(js::member(trait, "type")) + ": " +
                              text_or_empty(js::member(trait, "value")));
    }
  }
  return record;
}

}  // namespace velkor::model
