#pragma once
// What a case back prints about its content: on-chain facts and collection metadata.

#include <string>
#include <vector>

#include "core/js_value.h"
#include "model/collection_meta.h"
#include "model/content_info.h"

namespace velkor::render {

// Each value is copied unchanged from its first present, non-null source, else null.
struct CaseRecord {
  struct {
    js::Json number, id, content_type, postage, height, timestamp, satpoint;
  } onchain;
  struct {
    js::Json collection, item;
    js::Json traits;  // a list of "<type>: <value>" texts
  } metadata;
};

// The collection-meta record's names come first; an absent source reads as an empty record.
CaseRecord case_record(const std::string& contentId, const model::ContentInfo& info, const model::CollectionMeta& meta);

// The record as JSON text indented by two spaces, split into its lines.
std::vector<std::string> case_panel_lines(const CaseRecord& record);

}  // namespace velkor::render
