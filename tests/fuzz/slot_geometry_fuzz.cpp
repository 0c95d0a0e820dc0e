// Which item fills which slot of a composition, and where each slot lands. Input: a content-composition
// record with its spec.
#include "core/js_value.h"
#include "fuzz_input.h"
#include "render/composition_geometry.h"
#include "render/slot_matching.h"
#include "render/slot_placement.h"

namespace render = velkor::render;
namespace js = velkor::js;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto record = js::parse(velkor::fuzz::text_of(data, size));
  if (!record) return 0;
  const auto placements = render::normalize_items(*record);
  render::has_slot_information(placements);
  const js::Json* own = js::member(*record, "spec");
  const js::Json& spec = js::present(own) ? *own : *record;
  const js::Json* slots = js::first_present(spec, {"slots", "spec.slots", "layout.slots"});
  if (!slots || !slots->is_array()) return 0;
  for (double drawn : {500.0, 1.0, 0.0}) {
    const render::LayoutSize layout = render::layout_size(spec, drawn);
    for (std::size_t position = 0; position < slots->size(); ++position) {
      const js::Json& slot = (*slots)[position];
      render::item_for_slot(placements, slot, position);
      render::slot_cell_box(slot, layout, drawn);
    }
  }
  return 0;
}
