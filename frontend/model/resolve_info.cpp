/*
 * Derives the focused inscription, its contents and its governing root from one resolve result. It
 * first gathers the listed ids and the contents, each falling back to the result's own `id`, and
 * then chooses the focus by a priority that depends on `kind`.
 */
#include "model/resolve_info.h"

namespace velkor::model {

namespace {

std::optional<std::string> text_if_present(const js::Json* value) {
  if (!js::present(value)) return std::nullopt;
  return js::to_text(*value);
}

}  // namespace

model::InfoRecord info_from_resolve(const js::Json& result) {
  const js::Json* id = js::member(result, "id");
  const js::Json* root_id = js::member(result, "rootId");

  std::vector<std::optional<std::string>> id_list;
  if (const js::Json* content_ids = js::member(result, "contentIds"); content_ids && content_ids->is_array()) {
    // Null elements stay in the list as none, so for [null, "b"] the first listed id is none, not
    // "b".
    for (const auto& element : *content_ids) id_list.push_back(text_if_present(&element));
  } else if (js::truthy(id)) {
    id_list.push_back(js::to_text(*id));
  }

  model::InfoRecord record;
  if (const js::Json* contents = js::member(result, "contents"); contents && contents->is_array()) {
    for (const auto& element : *contents) {
      const js::Json* entry_id = js::member(element, "id");
      const js::Json* offset = js::member(element, "offset");
      model::InfoEntry entry;
      entry.id = js::present(entry_id) ? js::to_text(*entry_id) : std::string();
      if (js::present(offset)) entry.offset = js::to_number(offset);
      record.contents.push_back(std::move(entry));
    }
  } else if (js::truthy(id)) {
    // A result without a contents array stands for a single inscription at offset 0, provided its
    // `id` is truthy.
    record.contents.push_back({js::to_text(*id), 0.0});
  }

  std::optional<std::string> first_listed = id_list.empty() ? std::nullopt : id_list.front();
  if (js::text_of(js::member(result, "kind")) == "utxo") {
    std::optional<std::string> at_zero;
    if (const js::Json* contents = js::member(result, "contents"); contents && contents->is_array()) {
      for (const auto& element : *contents) {
        const js::Json* offset = js::member(element, "offset");
        // Only a JSON number matches: the text "0" is passed over here, though the loop above
        // records it as offset 0.
        if (offset && offset->is_number() && offset->get<double>() == 0) {
          at_zero = text_if_present(js::member(element, "id"));
          // The search ends at the first zero offset even if that element has no id; the focus
          // then falls to the next candidate.
          break;
        }
      }
    }
    // For a utxo the inscription at offset 0 comes first and the result's own `id` only third.
    for (const auto& candidate : {at_zero, first_listed, text_if_present(id), text_if_present(root_id)}) {
      if (candidate) {
        record.id = candidate;
        break;
      }
    }
  } else {
    // For other kinds the result's own `id` leads. An empty text counts as a candidate, since only
    // absent or null gives none.
    for (const auto& candidate : {text_if_present(id), text_if_present(root_id), first_listed}) {
      if (candidate) {
        record.id = candidate;
        break;
      }
    }
  }
  record.specId = text_if_present(root_id);
  return record;
}

}  // namespace velkor::model
