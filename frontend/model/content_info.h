#pragma once
// The content-info body, read once where it arrives.

#include <optional>
#include <string>

#include "core/js_value.h"
#include "model/spec_wrapper.h"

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

  // What the info panel's rows show, each value's line (see line_text).
  struct PanelRows {
    std::optional<std::string> name;         // `summary.name`
    std::optional<std::string> collection;   // `summary.collection`
    std::optional<std::string> kind;         // `summary.kind`
    std::optional<std::string> postage;      // `summary.postage`
    std::optional<std::string> contentType;  // `summary.content_type`
    std::optional<std::string> number;       // `head.number`
    std::optional<std::string> utxo;         // `head.utxo`
    std::optional<std::string> owner;        // `head.owner`
    std::optional<std::string> height;       // `head.height`
    std::optional<std::string> timestamp;    // `head.timestamp`
    std::optional<std::string> satpoint;     // `head.satpoint`

    bool operator==(const PanelRows&) const = default;
  };
  PanelRows panel;
  std::optional<double> number;      // `head.number` read as a number: the inscription number the shell names
  std::optional<SpecWrapper> spec;   // `spec`, when present and not null: the inscription's own spec
  std::optional<std::string> error;  // a true-ish `error`, as text: what an answer that is not OK shows
  // The body as it came: "Copy record as JSON" copies it unchanged.
  js::Json shownJson;

  bool operator==(const ContentInfo&) const = default;
};

ContentInfo read_content_info(const js::Json& body);

// The value at the first of `paths` that is present and not null, copied unchanged; else null.
js::Json shown_value(const js::Json& body, std::initializer_list<std::string_view> paths);

}  // namespace velkor::model
