// The document's entry: wires the browser seams into the app's services and
// draws the shell into #root, over the markup the page brought.
#include <emscripten/bind.h>

#include "app/build_settings.h"
#include "platform/browser_dom.h"
#include "platform/browser_services.h"
#include "services/services.h"
#include "shell/viewer_shell.h"
#include "ui/root.h"

namespace {

using namespace velkor;
using emscripten::val;

ui::Root& root() {
  static platform::LocalStorage storage;
  static platform::LocationAddress address;
  static platform::HostBridge& host = platform::DesktopHostBridge::instance();
  static platform::BrowserWindow& window = platform::DocumentWindow::instance();
  static platform::RelayTransport relay(platform::FetchTransport::instance(), address.origin());
  static api::ApiClient api(platform::FetchTransport::instance(), host,
                            {build::default_api_base_url, build::test_input}, &relay);
  static ArrowKeys arrows;
  static FrameTurns frame_turns(window);
  static Services services{api, storage, address, host, window, arrows, frame_turns};
  static ui::Root instance(
      platform::BrowserDom::instance(),
      platform::BrowserDom::instance().adopt(val::global("document").call<val>("getElementById", std::string("root"))),
      [] { val::module_property("velkorQueuePass")(); });
  static bool ready = [] {
    instance.set_context(&services);
    return true;
  }();
  (void)ready;
  return instance;
}

void run_pass() { root().flush(); }

}  // namespace

EMSCRIPTEN_BINDINGS(velkor_app) { emscripten::function("velkorPass", &run_pass); }

int main() {
  // The page already shows the shell's first view, drawn at build time: take its nodes over.
  root().adopt(ui::view<shell::ViewerShell>({}));
  return 0;
}
