// Which item fills which slot of a composition, and where each slot lands. Input: a content-composition
// record with its spec.
#include "core/js_value.h"
#include "fuzz_input.h"
#include "model/content_composition.h"
#include "render/composition_geometry.h"
#include "render/slot_matching.h"

namespace render = velkor::render;
namespace model = velkor::model;
namespace js = velkor::js;

// Input that does not parse is skipped. The rest is matched and laid out slot by slot, with the
// results dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto body = js::parse(velkor::fuzz::text_of(data, size));
  if (!body) return 0;
  const model::ContentComposition record = model::read_content_composition(*body);
  render::has_slot_information(record.items);
  // Without a spec in the record, the body itself is read as one, so a bare spec also reaches the
  // geometry.
  const model::SpecRecord spec = record.spec ? *record.spec : model::read_spec_record(*body);
  // An ordinary size, a tiny one, and zero, where a division by the drawn size would show.
  for (double drawn : {500.0, 1.0, 0.0}) {
    const render::LayoutSize layout = render::layout_size(spec, drawn);
    for (std::size_t position = 0; position < spec.slots.size(); ++position) {
      render::item_for_slot(record.items, spec.slots[position], position);
      render::slot_cell_box(spec.slots[position], layout, drawn);
    }
  }
  return 0;
}
