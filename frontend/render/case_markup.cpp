/*
 * Reads the printable parts of a case document out of its HTML. read_case_surface() first settles
 * the base address, then resolves each layer source against it, and gives nothing when no layer is
 * left.
 */
#include "render/case_markup.h"

#include "core/js_value.h"
#include "platform/html_document.h"
#include "render/url_resolution.h"

namespace velkor::render {
namespace {

std::optional<std::string> trimmed_text(const platform::HtmlDocument& document, const platform::HtmlQuery& query) {
  auto text = document.text_of_first(query);
  if (!text) return std::nullopt;
  std::string trimmed = js::trim(*text);
  // Blank text counts as absent, so a footer or serial that is present has something to print.
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

bool is_web_address(std::string_view address) {
  const std::string scheme = js::lower(address.substr(0, address.find(':')));
  return scheme == "http" || scheme == "https";
}

// The document's base address: its first <base href>, when that resolves to a web address.
std::string base_address(const platform::HtmlDocument& document, std::string_view document_address) {
  for (const auto& href : document.attribute_values({.tag = "base"}, "href")) {
    // A base element without href is passed over, but the first one that has it decides: when it
    // is not a web address, later ones are not tried.
    if (!href) continue;
    std::string resolved = resolve_url(document_address, *href);
    return is_web_address(resolved) ? resolved : std::string(document_address);
  }
  return std::string(document_address);
}

}  // namespace

std::optional<Surface> read_case_surface(std::string_view markup, std::string_view document_address) {
  const platform::HtmlDocument document(markup);
  const std::string base = base_address(document, document_address);
  Surface surface;
  for (const auto& source : document.attribute_values({.tag = "img", .cls = "layer"}, "src")) {
    // An empty source would resolve to the base address itself, which names no layer.
    if (source && !source->empty()) surface.layers.push_back(resolve_url(base, *source));
  }
  if (surface.layers.empty()) return std::nullopt;
  surface.footer = trimmed_text(document, {.cls = "case-footer"});
  surface.serial = trimmed_text(document, {.id = "case-serial"});
  return surface;
}

}  // namespace velkor::render
