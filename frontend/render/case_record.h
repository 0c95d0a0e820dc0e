#pragma once
// What a case back prints about its content: on-chain facts and collection metadata.

#include <string>
#include <vector>

#include "core/js_value.h"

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

// `info` and `meta` are the content-info and collection-meta bodies, null
// where a source is absent.
CaseRecord case_record(const std::string& contentId, const js::Json* info, const js::Json* meta);

// The record as JSON text indented by two spaces, split into its lines.
std::vector<std::string> case_panel_lines(const CaseRecord& record);

}  // namespace velkor::render
