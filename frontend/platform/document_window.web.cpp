#include <emscripten/bind.h>

#include "platform/browser_services.h"

namespace velkor::platform {

using emscripten::val;

namespace {

// Called with the resize event, which is not needed.
void window_resized(emscripten::val) { DocumentWindow::instance().resized(); }

}  // namespace

EMSCRIPTEN_BINDINGS(velkor_window) { emscripten::function("velkorResized", &window_resized); }

DocumentWindow& DocumentWindow::instance() {
  static DocumentWindow window;
  return window;
}

Viewport DocumentWindow::viewport() const {
  val window = val::global("window");
  return {window["innerWidth"].as<double>(), window["innerHeight"].as<double>()};
}

void DocumentWindow::on_resize(std::function<void()> listener) {
  listener_ = std::move(listener);
  if (listening_) return;
  listening_ = true;
  val::global("window").call<void>("addEventListener", std::string("resize"), val::module_property("velkorResized"));
}

void DocumentWindow::resized() {
  if (listener_) listener_();
}

void DocumentWindow::open(const std::string& url, const std::string& features) {
  val::module_property("velkorOpen")(url, features);
}

void DocumentWindow::console_error(const std::string& message, const std::string& failure) {
  val::global("console").call<void>("error", message, failure);
}

void DocumentWindow::console_warning(const std::string& message) { val::global("console").call<void>("warn", message); }

}  // namespace velkor::platform
