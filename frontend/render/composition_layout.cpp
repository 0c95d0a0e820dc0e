/*
 * Draws a composition as stacked layers: the root inscription, an optional trait label and a
 * framed item for each filled slot. The layout spec comes with the props or, failing that, from
 * the request load() sends for the root. Without a spec that has slots, render() shows the root as
 * a single frame, so a composition may first appear that way and change to layers when the answer
 * lands. Geometry and the matching of items to slots are worked out anew on each render.
 */
#include "render/composition_layout.h"

#include "api/json_response.h"
#include "api/resource_paths.h"
#include "core/css_units.h"
#include "model/content_spec.h"
#include "render/case_surface.h"
#include "render/composition_geometry.h"
#include "render/frame_cell.h"
#include "render/inscription_frame.h"
#include "render/inscription_iframe.h"
#include "render/label_geometry.h"
#include "render/slot_matching.h"
#include "render/square_box.h"
#include "render/trait_label.h"
#include "services/services.h"

namespace velkor::render {

using ui::Element;
using ui::h;

namespace {

// The root id is part of the key, so another root gets a frame of its own.
Element root_frame(const api::ApiClient& api, const std::string& id) {
  return inscription_iframe(api, id, SandboxPolicy::ScriptsOnly, "velkor-composition-root").key("root:" + id);
}

// Keyed by the item and the slot's position, so its frame keeps its document while both stay.
Element slot_cell(const api::ApiClient& api, const std::string& id, std::size_t position, const PixelBox& box) {
  return frame_cell(api, id, "slot:" + std::to_string(position) + ":" + id, "velkor-composition-slot",
                    {js::px(box.left), js::px(box.top), js::px(box.width), js::px(box.height)});
}

}  // namespace

void CompositionLayout::created() { load(); }

void CompositionLayout::props_changed(const CompositionLayoutProps& old) {
  // Other props, such as the size and the items, are read afresh by render() and need no request.
  if (old.info.rootId != props().info.rootId) load();
}

void CompositionLayout::load() {
  auto land = on_latest(loads_, [this](const api::ApiResult& result) {
    auto outcome = api::read_json(result);
    // Cleared first, so an unreadable answer leaves no spec behind rather than an earlier one.
    fetched_spec_.reset();
    if (outcome) fetched_spec_ = model::read_content_spec(outcome.value().body).layoutSpec;
  });
  const std::string& root = props().info.rootId;
  if (root.empty()) return;  // nothing to ask for
  // Asked even when the record brings its own spec; the body is used whatever the status.
  context<Services>().api.apiRequest(api::resource_path(api_paths::content_spec, root), {}, std::move(land));
}

Element CompositionLayout::render() {
  const auto& p = props();
  const auto& api = context<Services>().api;
  const std::string& root = p.info.rootId;
  // The props' own spec wins even when it has no slots; the fetched one is not consulted then.
  const model::SpecRecord* spec = p.info.spec ? &*p.info.spec : fetched_spec_ ? &*fetched_spec_ : nullptr;
  if (!spec || spec->slots.empty()) return root.empty() ? Element() : ui::view<InscriptionFrame>({root, p.size});

  const LayoutSize layout = layout_size(*spec, p.size);
  const auto& placements = p.info.items;
  std::vector<Element> layers;

  if (!root.empty()) {
    // A case layout is drawn from the root's parsed markup, while any other root runs in a frame.
    layers.push_back(model::is_case_layout(*spec) ? ui::view<CaseSurface>({root, p.size}, "case:" + root)
                                                  : root_frame(api, root));
  }

  // The label belongs to the first placement alone, so it needs that placement to have an id.
  if (spec->labelArea && !placements.empty() && !placements.front().id.empty()) {
    layers.push_back(ui::view<TraitLabel>({.inscriptionId = placements.front().id,
                                           .area = spec->labelArea,
                                           .layoutW = layout.width,
                                           .layoutH = layout.height,
                                           .renderSize = p.size,
                                           .templateId = spec->labelTemplateId},
                                          "label"));
  }

  for (std::size_t position = 0; position < spec->slots.size(); ++position) {
    const model::SlotRecord& slot = spec->slots[position];
    const model::ItemPlacement* item = item_for_slot(placements, slot, position);
    // An unfilled slot is skipped but still counted in position, so the keys of later slots do not
    // shift when it is filled.
    if (!item || item->id.empty()) continue;
    if (auto box = slot_cell_box(slot, layout, p.size)) layers.push_back(slot_cell(api, item->id, position, *box));
  }

  return square_box(p.size, "velkor-composition")
      .child(h("div").cls("velkor-composition-layers").children(std::move(layers)));
}

}  // namespace velkor::render
