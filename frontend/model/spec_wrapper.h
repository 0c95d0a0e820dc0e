#pragma once
// A spec wrapper as the info panel describes it: the content-spec body, or the content-info record's `spec`.

#include <optional>
#include <string>

#include "core/js_value.h"

namespace velkor::model {

struct SpecWrapper {
  struct LayoutSize {
    std::optional<std::string> width;   // `width`'s line (see line_text)
    std::optional<std::string> height;  // `height`'s line

    bool operator==(const LayoutSize&) const = default;
  };

  bool detected = false;              // a true-ish `detected`
  std::optional<std::string> type;    // `meta.type`, then `spec.type`, as a line
  std::optional<std::string> serial;  // `meta.serial`, then `spec.serial`, as a line
  std::optional<LayoutSize> layout;   // `spec.layout`'s sides, when that layout is true-ish
  std::optional<std::string> slots;   // `spec.slotCount`, as a line
  // The wrapper as it came: "Copy record as JSON" copies it unchanged.
  js::Json shownJson;

  bool operator==(const SpecWrapper&) const = default;
};

SpecWrapper read_spec_wrapper(const js::Json& wrapper);

}  // namespace velkor::model
