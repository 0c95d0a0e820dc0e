/*
 * Draws ViewerShell once, in the constructor, into an in-memory document, and turns its body into
 * markup on request. The document, the seams and the services live together in one Drawing, so the
 * view stays valid as long as the FirstView does.
 */
#include "app/first_view.h"

#include "app/build_settings.h"
#include "platform/build_time_platform.h"
#include "services/services.h"
#include "shell/viewer_shell.h"
#include "ui/root.h"

namespace velkor::app {

// The root comes last, so that it goes first: its views hold on to the seams.
struct FirstView::Drawing {
  // Members are built in this order and refer to earlier ones: `api` takes `transport` and `host`,
  // and `services` takes `api`.
  platform::MemoryDom dom;
  platform::build_time::OfflineTransport transport;
  platform::build_time::StartHost host;
  platform::build_time::EmptyStore storage;
  platform::build_time::StartAddress address;
  platform::build_time::StartWindow window;
  api::ApiClient api{transport, host, {build::default_api_base_url, build::test_input}};
  ArrowKeys arrows;
  FrameTurns frame_turns{window};
  Services services{api, storage, address, host, window, arrows, frame_turns};
  ui::Root root{dom, dom.body()};
};

FirstView::FirstView() : drawing_(std::make_unique<Drawing>()) {
  drawing_->root.set_context(&drawing_->services);
  drawing_->root.render(ui::view<shell::ViewerShell>({}));
  drawing_->root.flush();
}

// Defined here, where Drawing is complete, because unique_ptr needs the whole type to delete it.
FirstView::~FirstView() = default;

const platform::MemoryDom& FirstView::dom() const { return drawing_->dom; }

platform::PageMarkup FirstView::markup() const {
  if (drawing_->transport.sent() > 0) {
    return platform::MarkupRefusal{"it sent a request, and must not wait for the network"};
  }
  return platform::page_markup(drawing_->dom, drawing_->dom.body());
}

}  // namespace velkor::app
