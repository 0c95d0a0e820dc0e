/*
 * Takes the first present value of a fallback chain as lower-case text, and sorts a component name
 * into a runtime kind by substring.
 */
#include "model/spec_names.h"

namespace velkor::model {

namespace {

std::string lower_text_of_first(const js::Json& spec, std::initializer_list<std::string_view> paths) {
  const js::Json* value = js::first_present(spec, paths);
  return value ? js::lower(js::to_text(*value)) : std::string();
}

}  // namespace

std::string runtime_component_name(const js::Json& spec) {
  return lower_text_of_first(spec, {"runtime.component", "render.component", "kind"});
}

RuntimeKind runtime_kind(std::string_view name) {
  // Suitcase is tested first, so "suitcase-album" gives Suitcase. The search is case-sensitive and
  // relies on names already lower-cased.
  if (name.find("suitcase") != std::string::npos) return RuntimeKind::Suitcase;
  if (name.find("album") != std::string::npos) return RuntimeKind::Album;
  return RuntimeKind::None;
}

std::string layout_name(const js::Json& spec) {
  return lower_text_of_first(spec, {"layoutName", "spec.layoutName", "layout.name"});
}

}  // namespace velkor::model
