#include "render/composition_view.h"

#include "api/json_response.h"
#include "api/resource_paths.h"
#include "core/css_units.h"
#include "render/composition_layout.h"
#include "render/inscription_frame.h"
#include "services/services.h"

namespace velkor::render {

void CompositionView::created() { load(); }

void CompositionView::props_changed(const CompositionViewProps& old) {
  if (old.id != props().id) load();
}

void CompositionView::load() {
  context<Services>().api.apiRequest(
      api::content_composition_path(props().id), {}, on_latest(loads_, [this](const api::ApiResult& result) {
        // The body is used whatever the status.
        auto outcome = api::read_json(result);
        auto* response = std::get_if<api::JsonResponse>(&outcome);
        record_ = response ? std::move(response->body) : js::Json{{"isComposition", false}};
      }));
}

ui::Element CompositionView::render() {
  const auto& p = props();
  if (!record_) {
    return ui::h("div")
        .cls("velkor-composition-loading")
        .style("width", js::px(p.size))
        .style("height", js::px(p.size))
        .style("margin", "0 auto")
        .style("border-radius", "0")
        .style("display", "flex")
        .style("align-items", "center")
        .style("justify-content", "center")
        .style("background", "transparent")
        .style("color", "rgba(255,255,255,0.7)")
        .style("border", "1px solid rgba(255,255,255,0.10)")
        .text("Loading…");
  }
  if (js::truthy(js::member(*record_, "isComposition"))) {
    return ui::view<CompositionLayout>({*record_, p.size, p.isPreview});
  }
  return ui::view<InscriptionFrame>({p.id, p.size});
}

}  // namespace velkor::render
