#pragma once
// Everything a view test needs: an in-memory document, a root drawing into
// it, and observable stand-ins for every seam behind the app's services.

#include "app/build_settings.h"
#include "services/services.h"
#include "testing/dom_events.h"
#include "testing/fake_platform.h"
#include "testing/recording_dom.h"
#include "testing/scripted_transport.h"
#include "ui/root.h"

namespace velkor::testkit {

struct TestApp {
  RecordingDom dom;
  ScriptedTransport transport;
  ScriptedHost host;
  MemoryStore storage;
  TestAddress address;
  TestWindow window;
  api::ApiClient api{transport, host, {build::default_api_base_url, build::test_input}};
  ArrowKeys arrows;
  FrameTurns frame_turns{window};
  Services services{api, storage, address, host, window, arrows, frame_turns};
  ui::Root root{dom, dom.body()};

  TestApp() { root.set_context(&services); }

  void render(ui::Element element) { root.render(std::move(element)); }
  // A redraw pass, then the later tasks in which waiting frames enter, as the
  // browser runs them before anyone looks.
  void flush() {
    root.flush();
    while (frame_turns.waiting()) {
      window.advance(0);
      root.flush();
    }
  }
};

}  // namespace velkor::testkit
