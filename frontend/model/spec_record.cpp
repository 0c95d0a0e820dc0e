/*
 * Turns a spec body into one typed record, so that later questions about it need no JSON. Slots,
 * extents and the label area are read by the helpers here, while names, parameters and assets come
 * from the other readers. The questions at the end work on the finished record alone.
 */
#include "model/spec_record.h"

#include <cmath>

namespace velkor::model {
namespace {

std::optional<double> finite(double number) {
  return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

// Null and the empty text read as 0, as a script's Number() reads them; a chain that ends absent reads as none.
std::optional<double> coordinate(const js::Json& slot, std::initializer_list<std::string_view> names) {
  // Holds the last value looked up, even when no name was present. With `w` null and `width`
  // absent the result is none, but with `width` null it is 0.
  const js::Json* value = nullptr;
  for (auto name : names) {
    value = js::member(slot, name);
    if (js::present(value)) break;
  }
  return finite(js::to_number(value));
}

SlotRecord read_slot(const js::Json& slot) {
  SlotRecord record;
  // The test is whether a number was read, not whether it is non-zero, so a `slot` of 0 is kept as
  // the key.
  for (const char* field : {"slot", "index", "id"}) {
    if ((record.key = js::number_or_none(js::member(slot, field)))) break;
  }
  record.x = coordinate(slot, {"x"});
  record.y = coordinate(slot, {"y"});
  record.w = coordinate(slot, {"w", "width"});
  record.h = coordinate(slot, {"h", "height"});
  return record;
}

std::optional<double> extent(const js::Json& spec, std::initializer_list<std::string_view> paths) {
  for (auto path : paths) {
    double value = js::to_number(js::at_path(spec, path));
    // Zero counts as missing here: a `layout.width` of 0 with a `width` of 800 gives 800.
    if (std::isfinite(value) && value != 0) return value;
  }
  return std::nullopt;
}

std::optional<LabelArea> read_label_area(const js::Json& spec) {
  const js::Json* area = js::at_path(spec, "label.area");
  if (!area || !area->is_object()) return std::nullopt;
  LabelArea result{js::to_number(js::member(area, "x")), js::to_number(js::member(area, "y")),
                   js::to_number(js::member(area, "w")), js::to_number(js::member(area, "h"))};
  // One unreadable side discards the whole area.
  for (double value : {result.x, result.y, result.w, result.h}) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return result;
}

}  // namespace

SpecRecord read_spec_record(const js::Json& spec) {
  SpecRecord record;
  // The chain picks its value before the list check, so a `slots` that is an object hides a valid
  // `layout.slots` and leaves the list empty.
  if (const js::Json* slots = js::first_present(spec, {"slots", "spec.slots", "layout.slots"});
      slots && slots->is_array()) {
    for (const auto& slot : *slots) record.slots.push_back(read_slot(slot));
  }
  record.layoutWidth = extent(spec, {"layout.width", "width"});
  record.layoutHeight = extent(spec, {"layout.height", "height"});
  record.layoutName = layout_name(spec);
  record.labelArea = read_label_area(spec);
  if (const js::Json* id = js::at_path(spec, "label.template.id"); js::present(id))
    record.labelTemplateId = js::to_text(*id);
  record.runtimeComponent = runtime_component_name(spec);
  record.shelfTitle = js::text_of(js::member(spec, "serial"));
  record.suitcase = read_suitcase_parameters(spec);
  record.album = read_album_parameters(spec);
  record.assets = read_runtime_assets(spec);
  return record;
}

bool is_case_layout(const SpecRecord& spec) { return spec.layoutName == "case"; }

// The text argument selects the overload that takes a name, so this does not call itself.
RuntimeKind runtime_kind(const SpecRecord& spec) { return runtime_kind(spec.runtimeComponent); }

bool qualifies_as_root(const SpecRecord& spec) {
  return runtime_kind(spec) != RuntimeKind::None || !spec.slots.empty();
}

}  // namespace velkor::model
