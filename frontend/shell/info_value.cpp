#include "shell/info_value.h"

namespace velkor::shell {

std::string info_value(const js::Json* value) {
  if (!value) return no_value;
  if (value->is_string()) return value->get_ref<const std::string&>().empty() ? no_value : value->get<std::string>();
  if (value->is_number() || value->is_boolean()) return js::to_text(*value);
  return no_value;
}

std::string layout_value(const js::Json* spec) {
  const js::Json* layout = js::member(spec, "layout");
  if (!js::truthy(layout)) return no_value;
  return info_value(js::member(layout, "width")) + " \u00d7 " + info_value(js::member(layout, "height"));
}

}  // namespace velkor::shell
