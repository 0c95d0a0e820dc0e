#include "app/first_view.h"

#include "app/build_settings.h"
#include "platform/build_time_platform.h"
#include "platform/memory_dom.h"
#include "services/services.h"
#include "shell/viewer_shell.h"
#include "ui/root.h"

namespace velkor::app {

std::variant<std::string, platform::MarkupRefusal> first_view_markup() {
  platform::MemoryDom dom;
  platform::build_time::OfflineTransport transport;
  platform::build_time::StartHost host;
  platform::build_time::EmptyStore storage;
  platform::build_time::StartAddress address;
  platform::build_time::StartWindow window;
  api::ApiClient api{transport, host, {build::default_api_base_url, build::test_input}};
  ArrowKeys arrows;
  Services services{api, storage, address, host, window, arrows};
  ui::Root root{dom, dom.body()};
  root.set_context(&services);
  root.render(ui::view<shell::ViewerShell>({}));
  root.flush();
  if (transport.sent() > 0) return platform::MarkupRefusal{"it sent a request, and must not wait for the network"};
  return platform::page_markup(dom, dom.body());
}

}  // namespace velkor::app
