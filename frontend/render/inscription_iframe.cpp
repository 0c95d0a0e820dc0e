#include "render/inscription_iframe.h"

#include "api/resource_paths.h"
#include "services/services.h"

namespace velkor::render {

std::string_view sandbox_value(SandboxPolicy policy) {
  return policy == SandboxPolicy::Full ? "allow-scripts allow-same-origin allow-popups allow-forms" : "allow-scripts";
}

void InscriptionIframe::created() {
  // A frame gone before its turn answers false: it takes no task.
  entered_ = context<Services>().frame_turns.take(guarded([this] {
    entered_ = true;
    invalidate();
    return true;
  }));
}

ui::Element InscriptionIframe::render() {
  if (!entered_) return {};
  // The sandbox goes on before the address, so the first load already runs under it.
  return ui::h("iframe")
      .cls("velkor-inscription-iframe")
      .cls(props().extra_class)
      .attr("sandbox", std::string(sandbox_value(props().policy)))
      .attr("src", props().src)
      .attr("title", props().id)
      .attr("scrolling", "no");
}

ui::Element inscription_iframe(const api::ApiClient& api, std::string_view id, SandboxPolicy policy,
                               std::string extra_class) {
  return ui::view<InscriptionIframe>({std::string(id), api.apiUrl(api::resource_path(api_paths::inscription_frame, id)),
                                      policy, std::move(extra_class)});
}

}  // namespace velkor::render
