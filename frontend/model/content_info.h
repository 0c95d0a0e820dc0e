#pragma once
// The content-info body, read once where it arrives.

#include "core/js_value.h"

namespace velkor::model {

struct ContentInfo {
  // What a case back prints, each value the JSON it shows unchanged: null where its chain finds nothing.
  struct CaseBackFacts {
    js::Json number;       // `head.number`, then `meta.number`
    js::Json contentType;  // `head.contentType`, then `summary.content_type`
    js::Json postage;      // `summary.postage`
    js::Json height;       // `head.height`, then `summary.height`
    js::Json timestamp;    // `head.timestamp`, then `summary.timestamp`
    js::Json satpoint;     // `head.satpoint`
    js::Json collection;   // `meta.collection_name`, then `meta.collection`: after the collection-meta record's
    js::Json item;         // `meta.name`: after the collection-meta record's

    bool operator==(const CaseBackFacts&) const = default;
  };
  CaseBackFacts caseBack;

  bool operator==(const ContentInfo&) const = default;
};

ContentInfo read_content_info(const js::Json& body);

// The value at the first of `paths` that is present and not null, copied unchanged; else null.
js::Json shown_value(const js::Json& body, std::initializer_list<std::string_view> paths);

}  // namespace velkor::model
