#include "render/case_surface.h"

#include "api/resource_paths.h"
#include "core/css_units.h"
#include "core/js_value.h"
#include "services/services.h"

namespace velkor::render {

using ui::Element;
using ui::h;

namespace {

constexpr double kCanvas = 1726;

Element layer_image(std::string address, std::size_t position) {
  return h("img")
      .key(std::to_string(position))
      .cls("velkor-case-layer")
      .attr("src", std::move(address))
      .attr("alt", "")
      .style("position", "absolute")
      .style("inset", "0")
      .style("width", js::px(kCanvas))
      .style("height", js::px(kCanvas))
      .style("display", "block")
      .style("pointer-events", "none")
      .style("user-select", "none");
}

Element printed_text(const char* cls, std::string text) {
  return h("div")
      .key(cls)
      .cls(cls)
      .style("position", "absolute")
      .style("font-family", "Arial, Helvetica, sans-serif")
      .style("pointer-events", "none")
      .style("user-select", "none")
      .style("z-index", "10")
      .text(std::move(text));
}

Element footer(std::string text) {
  return printed_text("velkor-case-footer", std::move(text))
      .style("left", "323px")
      .style("top", "355px")
      .style("width", "520px")
      .style("font-size", "18px")
      .style("font-weight", "650")
      .style("letter-spacing", "1.4px")
      .style("color", "rgba(0, 0, 0, 0.62)")
      .style("text-align", "center");
}

Element serial(std::string text) {
  return printed_text("velkor-case-serial", std::move(text))
      .style("left", "930px")
      .style("top", "335px")
      .style("width", "420px")
      .style("height", "48px")
      .style("font-size", "40px")
      .style("font-weight", "700")
      .style("letter-spacing", "2px")
      .style("color", "rgba(0, 0, 0, 0.78)")
      .style("text-align", "right")
      .style("text-shadow", "0 1px 2px rgba(0,0,0,0.65), 0 0 8px rgba(255,255,255,0.18)");
}

}  // namespace

void CaseSurface::created() { load(); }

void CaseSurface::props_changed(const CaseSurfaceProps& old) {
  if (old.id != props().id) load();
}

void CaseSurface::load() {
  auto& api = context<Services>().api;
  const std::string path = api::case_base_path(props().id);
  // Addresses inside the document are resolved against where it came from.
  api.apiRequest(path, {.cache = platform::CacheMode::NoStore},
                 on_latest(loads_, [this, address = api.apiUrl(path)](const api::ApiResult& result) {
                   const auto* response = std::get_if<platform::HttpResponse>(&result);
                   surface_ = response && response->ok() ? read_case_surface(response->body, address) : std::nullopt;
                 }));
}

Element CaseSurface::render() {
  if (!surface_) return {};
  std::vector<Element> printed;
  for (std::size_t i = 0; i < surface_->layers.size(); ++i) printed.push_back(layer_image(surface_->layers[i], i));
  if (surface_->footer) printed.push_back(footer(*surface_->footer));
  if (surface_->serial) printed.push_back(serial(*surface_->serial));

  return h("div")
      .cls("velkor-case-surface")
      .style("position", "absolute")
      .style("inset", "0")
      .style("width", js::px(props().size))
      .style("height", js::px(props().size))
      .style("overflow", "hidden")
      .style("background", "transparent")
      .style("pointer-events", "none")
      .style("z-index", "1")
      .child(h("div")
                 .style("position", "absolute")
                 .style("width", js::px(kCanvas))
                 .style("height", js::px(kCanvas))
                 .style("transform", "scale(" + js::number_text(props().size / kCanvas) + ")")
                 .style("transform-origin", "top left")
                 .style("background", "transparent")
                 .children(std::move(printed)));
}

}  // namespace velkor::render
