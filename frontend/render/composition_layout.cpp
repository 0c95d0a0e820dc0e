#include "render/composition_layout.h"

#include "api/json_response.h"
#include "api/resource_paths.h"
#include "core/css_units.h"
#include "model/spec_names.h"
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

std::string root_id(const js::Json& info) {
  const js::Json* root = js::member(info, "rootId");
  return js::present(root) ? js::to_text(*root) : std::string();
}

const js::Json* slot_list(const js::Json& spec) {
  const js::Json* slots = js::first_present(spec, {"slots", "spec.slots", "layout.slots"});
  return slots && slots->is_array() && !slots->empty() ? slots : nullptr;
}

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
  if (root_id(old.info) != root_id(props().info)) load();
}

void CompositionLayout::load() {
  auto land = on_latest(loads_, [this](const api::ApiResult& result) {
    auto outcome = api::read_json(result);
    fetched_spec_.reset();
    if (outcome) fetched_spec_ = std::move(outcome).value().body;
  });
  const std::string root = root_id(props().info);
  if (root.empty()) return;  // nothing to ask for
  // Asked even when the record brings its own spec; the body is used whatever the status.
  context<Services>().api.apiRequest(api::resource_path(api_paths::content_spec, root), {}, std::move(land));
}

Element CompositionLayout::render() {
  const auto& p = props();
  const auto& api = context<Services>().api;
  const std::string root = root_id(p.info);
  const js::Json* own_spec = js::member(p.info, "spec");
  const js::Json* spec = js::present(own_spec) ? own_spec : fetched_spec_ ? &*fetched_spec_ : nullptr;
  const js::Json* slots = spec ? slot_list(*spec) : nullptr;
  if (!slots) return root.empty() ? Element() : ui::view<InscriptionFrame>({root, p.size});

  const LayoutSize layout = layout_size(*spec, p.size);
  const auto placements = normalize_items(p.info);
  std::vector<Element> layers;

  if (!root.empty()) {
    layers.push_back(model::is_case_layout(*spec) ? ui::view<CaseSurface>({root, p.size}, "case:" + root)
                                                  : root_frame(api, root));
  }

  const auto area = label_area(*spec);
  if (area && !placements.empty() && !placements.front().id.empty()) {
    const js::Json* template_id = js::at_path(*spec, "label.template.id");
    layers.push_back(ui::view<TraitLabel>(
        {.inscriptionId = placements.front().id,
         .area = area,
         .layoutW = layout.width,
         .layoutH = layout.height,
         .renderSize = p.size,
         .templateId = js::present(template_id) ? std::optional<std::string>(js::to_text(*template_id)) : std::nullopt},
        "label"));
  }

  for (std::size_t position = 0; position < slots->size(); ++position) {
    const js::Json& slot = (*slots)[position];
    const SlotPlacement* item = item_for_slot(placements, slot, position);
    if (!item || item->id.empty()) continue;
    if (auto box = slot_cell_box(slot, layout, p.size)) layers.push_back(slot_cell(api, item->id, position, *box));
  }

  return square_box(p.size, "velkor-composition")
      .child(h("div").cls("velkor-composition-layers").children(std::move(layers)));
}

}  // namespace velkor::render
