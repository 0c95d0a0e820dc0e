#include "render/inscription_iframe.h"

#include <string>

#include "api/resource_paths.h"

namespace velkor::render {

std::string_view sandbox_value(SandboxPolicy policy) {
  return policy == SandboxPolicy::Full ? "allow-scripts allow-same-origin allow-popups allow-forms" : "allow-scripts";
}

ui::Element inscription_iframe(const api::ApiClient& api, std::string_view id, SandboxPolicy policy) {
  // The sandbox goes on before the address, so the first load already runs under it.
  return ui::h("iframe")
      .cls("velkor-inscription-iframe")
      .attr("sandbox", std::string(sandbox_value(policy)))
      .attr("src", api.apiUrl(api::inscription_frame_path(id)))
      .attr("title", std::string(id))
      .attr("scrolling", "no");
}

}  // namespace velkor::render
