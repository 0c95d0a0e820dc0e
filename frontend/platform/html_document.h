#pragma once
// Markup read as an HTML document, detached: nothing in it runs or loads. In
// the browser it is the web view's own parser; natively a small reader that
// understands enough HTML for tests.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkor::platform {

// Which elements a query picks: every non-empty part must hold (tag names in lower case).
struct HtmlQuery {
  std::string_view tag;
  std::string_view cls;
  std::string_view id;
};

class HtmlDocument {
 public:
  explicit HtmlDocument(std::string_view markup);
  ~HtmlDocument();
  HtmlDocument(const HtmlDocument&) = delete;
  HtmlDocument& operator=(const HtmlDocument&) = delete;

  // For each matching element in document order, the attribute as written, or none without it.
  std::vector<std::optional<std::string>> attribute_values(const HtmlQuery& query, std::string_view attribute) const;

  // The text content (its own and all its descendants') of the first matching element.
  std::optional<std::string> text_of_first(const HtmlQuery& query) const;

  // Each backend's own reading of the markup.
  struct Parsed;

 private:
  std::unique_ptr<Parsed> parsed_;
};

}  // namespace velkor::platform
