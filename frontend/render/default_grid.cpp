#include "render/default_grid.h"

#include "core/css_units.h"
#include "render/frame_cell.h"
#include "render/inscription_frame.h"
#include "render/square_box.h"
#include "services/services.h"

namespace velkor::render {

using ui::Element;
using ui::h;

namespace {

Element grid_picture(std::string address) {
  return h("img")
      .key("picture")
      .cls("velkor-grid-picture")
      .attr("src", std::move(address))
      .attr("alt", "Default layout");
}

// Keyed by id and position: a cell keeps its frame, and the frame its loaded
// document, for as long as the same id stays at the same position.
Element grid_cell(const api::ApiClient& api, const std::string& id, std::size_t position, const PercentBox& box) {
  return frame_cell(api, id, std::to_string(position) + ":" + id, "velkor-grid-cell",
                    {js::percent(box.left), js::percent(box.top), js::percent(box.width), js::percent(box.height)});
}

}  // namespace

Element DefaultGrid::render() {
  const auto& ids = props().ids;
  if (ids.size() == 1) return ui::view<InscriptionFrame>({ids.front(), props().size});

  const auto& api = context<Services>().api;
  GridChoice grid = choose_default_grid(ids.size());
  std::vector<Element> layers;
  layers.push_back(grid_picture(api.apiUrl(grid.picture_path)));
  for (std::size_t k = 0; k < grid.spec.slots.size() && k < ids.size(); ++k) {
    if (ids[k].empty()) continue;
    layers.push_back(grid_cell(api, ids[k], k, grid_cell_box(grid.spec, grid.spec.slots[k])));
  }
  return square_box(props().size, "velkor-default-grid")
      .child(h("div").cls("velkor-grid-layers").children(std::move(layers)));
}

}  // namespace velkor::render
