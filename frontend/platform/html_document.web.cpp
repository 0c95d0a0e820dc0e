/*
 * Hands the markup to the browser's DOMParser and answers queries on the resulting document
 * through CSS selectors. The constructor parses once and keeps the document handle; both queries
 * build their selector with selector_of and copy the results into C++ strings.
 */
#include "platform/html_document.h"

#include <emscripten/val.h>

namespace velkor::platform {

using emscripten::val;

// DOMParser's documents have no browsing context: their scripts never run and
// their images, styles and frames never load.
struct HtmlDocument::Parsed {
  val document;
};

namespace {

// Joins the parts with no space between them, so one element must satisfy them all: tag a, class x
// and id y give "a.x#y". An empty query gives "*", which matches every element.
std::string selector_of(const HtmlQuery& query) {
  std::string selector(query.tag.empty() ? "*" : query.tag);
  if (!query.cls.empty()) selector += "." + std::string(query.cls);
  if (!query.id.empty()) selector += "#" + std::string(query.id);
  return selector;
}

}  // namespace

HtmlDocument::HtmlDocument(std::string_view markup)
    : parsed_(std::make_unique<Parsed>(
          Parsed{val::global("DOMParser")
                     .new_()
                     .call<val>("parseFromString", val(std::string(markup)), val(std::string("text/html")))})) {}

HtmlDocument::~HtmlDocument() = default;

std::vector<std::optional<std::string>> HtmlDocument::attribute_values(const HtmlQuery& query,
                                                                       std::string_view attribute) const {
  val found = parsed_->document.call<val>("querySelectorAll", selector_of(query));
  // querySelectorAll returns a static list, so the length holds for the whole loop.
  const int count = found["length"].as<int>();
  std::vector<std::optional<std::string>> values;
  values.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // getAttribute gives null for an absent attribute, which becomes none; an empty attribute
    // stays an empty string.
    val value = found.call<val>("item", i).call<val>("getAttribute", std::string(attribute));
    values.push_back(value.isString() ? std::optional<std::string>(value.as<std::string>()) : std::nullopt);
  }
  return values;
}

std::optional<std::string> HtmlDocument::text_of_first(const HtmlQuery& query) const {
  val element = parsed_->document.call<val>("querySelector", selector_of(query));
  if (element.isNull()) return std::nullopt;
  val text = element["textContent"];
  return text.isString() ? text.as<std::string>() : std::string();
}

}  // namespace velkor::platform
