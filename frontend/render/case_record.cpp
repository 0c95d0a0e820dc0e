#include "render/case_record.h"

#include "render/json_text.h"

namespace velkor::render {
namespace {

js::Json first_of(std::initializer_list<std::pair<const js::Json*, std::string_view>> sources) {
  for (const auto& [record, path] : sources) {
    const js::Json* value = js::at_path(record, path);
    if (js::present(value)) return *value;
  }
  return nullptr;
}

std::string text_or_empty(const js::Json* value) { return js::present(value) ? js::to_text(*value) : std::string(); }

js::Json trait_lines(const js::Json* meta) {
  js::Json lines = js::Json::array();
  const js::Json* traits = js::member(meta, "traits");
  if (!traits || !traits->is_array()) return lines;
  for (const auto& trait : *traits) {
    lines.push_back(text_or_empty(js::member(trait, "type")) + ": " + text_or_empty(js::member(trait, "value")));
  }
  return lines;
}

}  // namespace

CaseRecord case_record(const std::string& contentId, const js::Json* info, const js::Json* meta) {
  CaseRecord record;
  record.onchain.number = first_of({{info, "head.number"}, {info, "meta.number"}});
  record.onchain.id = contentId;
  record.onchain.content_type = first_of({{info, "head.contentType"}, {info, "summary.content_type"}});
  record.onchain.postage = first_of({{info, "summary.postage"}});
  record.onchain.height = first_of({{info, "head.height"}, {info, "summary.height"}});
  record.onchain.timestamp = first_of({{info, "head.timestamp"}, {info, "summary.timestamp"}});
  record.onchain.satpoint = first_of({{info, "head.satpoint"}});
  record.metadata.collection =
      first_of({{meta, "collection.name"}, {info, "meta.collection_name"}, {info, "meta.collection"}});
  record.metadata.item = first_of({{meta, "item.name"}, {info, "meta.name"}});
  record.metadata.traits = trait_lines(meta);
  return record;
}

std::vector<std::string> case_panel_lines(const CaseRecord& record) {
  const auto& onchain = record.onchain;
  const auto& metadata = record.metadata;
  std::string text =
      "{\n  \"onchain\": " +
      json_object_text({{"number", &onchain.number},
                        {"id", &onchain.id},
                        {"content_type", &onchain.content_type},
                        {"postage", &onchain.postage},
                        {"height", &onchain.height},
                        {"timestamp", &onchain.timestamp},
                        {"satpoint", &onchain.satpoint}},
                       1) +
      ",\n  \"metadata\": " +
      json_object_text({{"collection", &metadata.collection}, {"item", &metadata.item}, {"traits", &metadata.traits}},
                       1) +
      "\n}";
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace velkor::render
