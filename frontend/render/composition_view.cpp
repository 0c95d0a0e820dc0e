/*
 * Fetches the content-composition record for an id and picks the drawing from it. Creation and a
 * change of id start a load, whose answer fills record_; render reads that as no answer yet, a
 * composition, or a plain inscription.
 */
#include "render/composition_view.h"

#include "api/json_response.h"
#include "api/resource_paths.h"
#include "core/css_units.h"
#include "render/composition_layout.h"
#include "render/inscription_frame.h"
#include "render/square_box.h"
#include "services/services.h"

namespace velkor::render {

void CompositionView::created() { load(); }

void CompositionView::props_changed(const CompositionViewProps& old) {
  // The request depends on the id alone, so a new size or preview flag redraws from the record
  // already held.
  if (old.id != props().id) load();
}

void CompositionView::load() {
  context<Services>().api.apiRequest(api::resource_path(api_paths::content_composition, props().id), {},
                                     on_latest(loads_, [this](const api::ApiResult& result) {
                                       // The body is used whatever the status.
                                       auto outcome = api::read_json(result);
                                       // An unreadable body stores a default record instead of
                                       // none, so render does not stay on the loading box.
                                       record_ = outcome ? model::read_content_composition(outcome.value().body)
                                                         : model::ContentComposition{};
                                     }));
}

ui::Element CompositionView::render() {
  const auto& p = props();
  if (!record_) {
    return square_box(p.size, "velkor-composition-loading").text("Loading…");
  }
  if (record_->isComposition) {
    return ui::view<CompositionLayout>({*record_, p.size, p.isPreview});
  }
  return ui::view<InscriptionFrame>({p.id, p.size});
}

}  // namespace velkor::render
