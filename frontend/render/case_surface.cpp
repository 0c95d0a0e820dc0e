/*
 * Fetches a case document, reads its layers, footer and serial, and draws them on a fixed canvas
 * scaled to the wanted size. load() runs at creation and when the id changes, and its answer
 * replaces surface_. Until the first answer lands, or after a failed one, render() gives an empty
 * element. A new size changes only the scale and needs no request.
 */
#include "render/case_surface.h"

#include "api/resource_paths.h"
#include "core/css_units.h"
#include "core/js_value.h"
#include "services/services.h"

namespace velkor::render {

using ui::Element;
using ui::h;

namespace {

constexpr double canvas_units = 1726;

Element layer_image(std::string address, std::size_t position) {
  // Keyed by position, since two layers may show the same address.
  return h("img")
      .key(std::to_string(position))
      .cls("velkor-case-layer")
      .attr("src", std::move(address))
      .attr("alt", "");
}

Element printed_text(const char* cls, std::string text) { return h("div").key(cls).cls(cls).text(std::move(text)); }

}  // namespace

void CaseSurface::created() { load(); }

void CaseSurface::props_changed(const CaseSurfaceProps& old) {
  if (old.id != props().id) load();
}

void CaseSurface::load() {
  auto& api = context<Services>().api;
  const std::string path = api::resource_path(api_paths::case_base, props().id);
  // Addresses inside the document are resolved against where it came from.
  api.apiRequest(path, {.cache = platform::CacheMode::NoStore},
                 on_latest(loads_, [this, address = api.apiUrl(path)](const api::ApiResult& result) {
                   bool read = result && result.value().ok();
                   // An answer that is not OK is dropped even if it has a body, as that body need
                   // not be a case document.
                   surface_ = read ? read_case_surface(result.value().body, address) : std::nullopt;
                 }));
}

Element CaseSurface::render() {
  if (!surface_) return {};
  std::vector<Element> printed;
  for (std::size_t i = 0; i < surface_->layers.size(); ++i) printed.push_back(layer_image(surface_->layers[i], i));
  if (surface_->footer) printed.push_back(printed_text("velkor-case-footer", *surface_->footer));
  if (surface_->serial) printed.push_back(printed_text("velkor-case-serial", *surface_->serial));

  // The outer box takes the final size while the canvas inside keeps its own units and is scaled:
  // size 863 gives 863 / 1726 = 0.5.
  return h("div")
      .cls("velkor-case-surface")
      .style("width", js::px(props().size))
      .style("height", js::px(props().size))
      .child(h("div")
                 .cls("velkor-case-canvas")
                 .style("transform", "scale(" + js::number_text(props().size / canvas_units) + ")")
                 .children(std::move(printed)));
}

}  // namespace velkor::render
