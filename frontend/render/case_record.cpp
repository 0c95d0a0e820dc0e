/*
 * Merges content facts and collection metadata into one record and prints it as lines of JSON.
 * Collection and item names prefer the metadata and fall back to the facts, traits come from the
 * metadata alone, and the id is the one passed in by the caller.
 */
#include "render/case_record.h"

#include "render/json_text.h"

namespace velkor::render {
namespace {

// Returns a reference to one of its arguments, so the result must be copied while both still
// exist, as case_record() does. When both are null the result is null.
const js::Json& first_shown(const js::Json& value, const js::Json& otherwise) {
  return value.is_null() ? otherwise : value;
}

}  // namespace

CaseRecord case_record(const std::string& contentId, const model::ContentInfo& info,
                       const model::CollectionMeta& meta) {
  const auto& facts = info.caseBack;
  CaseRecord record;
  // Filled by position, so this order must match the members of onchain. They share one type, so a
  // swapped pair would still compile.
  record.onchain = {facts.number, contentId,       facts.contentType, facts.postage,
                    facts.height, facts.timestamp, facts.satpoint};
  record.metadata.collection = first_shown(meta.collectionName, facts.collection);
  record.metadata.item = first_shown(meta.itemName, facts.item);
  record.metadata.traits = meta.traits;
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
  // JSON escapes newlines inside strings, so a raw newline in the text is a break between lines
  // and does not cut a value.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  // The loop takes lines that end in a newline; the last one, the closing brace, has none and is
  // added here.
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace velkor::render
