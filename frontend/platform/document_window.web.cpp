/*
 * Connects the document's window, keyboard, mouse buttons, timers and clipboard to C++ callbacks.
 * Events enter through the exported functions, which forward to the one DocumentWindow and from
 * there to the registered listener. Timers and clipboard writes instead wait in `pending_` under
 * an id until JavaScript calls velkorSettled with it.
 */
#include <emscripten/bind.h>

#include "platform/browser_services.h"

namespace velkor::platform {

using emscripten::val;

namespace {

// Called with the resize event, which is not needed.
void window_resized(emscripten::val) { DocumentWindow::instance().resized(); }

// A `key` that is not a string becomes empty, and a flag counts as set just when it is the
// JavaScript value true, so missing fields read as false. `inTextField` is not part of a DOM
// keyboard event; the caller has to add it.
bool key_pressed(val event) {
  KeyPress press{event["key"].isString() ? event["key"].as<std::string>() : std::string(),
                 event["ctrlKey"].isTrue(),
                 event["altKey"].isTrue(),
                 event["shiftKey"].isTrue(),
                 event["metaKey"].isTrue(),
                 event["inTextField"].isTrue()};
  return DocumentWindow::instance().key_pressed(press);
}

void navigation_button(bool forward) {
  DocumentWindow::instance().navigation_button(forward ? NavigationButton::Forward : NavigationButton::Back);
}

// Serves timers and clipboard writes alike, as both draw from one id sequence: if a timer took 1
// and a copy took 2, settled(2, false) tells the copy that it failed.
void settled(int id, bool outcome) { DocumentWindow::instance().settle(id, outcome); }

}  // namespace

EMSCRIPTEN_BINDINGS(velkor_window) {
  emscripten::function("velkorResized", &window_resized);
  emscripten::function("velkorKeyPressed", &key_pressed);
  emscripten::function("velkorNavigationButton", &navigation_button);
  emscripten::function("velkorSettled", &settled);
}

DocumentWindow& DocumentWindow::instance() {
  static DocumentWindow window;
  return window;
}

// Read from the window on each call, so a resize needs no stored size to be updated.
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
void DocumentWindow::on_key(std::function<bool(const KeyPress&)> listener) {
  // Must be worked out before the assignment. With on_key called first and on_navigation_button
  // second, the second call finds `key_listener_` set and does not install the JavaScript
  // listeners again.
  bool first = !key_listener_ && !button_listener_;
  key_listener_ = std::move(listener);
  if (first) val::module_property("velkorListenKeys")();
}

void DocumentWindow::on_navigation_button(std::function<void(NavigationButton)> listener) {
  bool first = !key_listener_ && !button_listener_;
  button_listener_ = std::move(listener);
  if (first) val::module_property("velkorListenKeys")();
}

// Without a listener the key counts as unused, which leaves the browser's own action in place.
bool DocumentWindow::key_pressed(const KeyPress& press) { return key_listener_ && key_listener_(press); }

void DocumentWindow::navigation_button(NavigationButton button) {
  if (button_listener_) button_listener_(button);
}

void DocumentWindow::after(int milliseconds, std::function<void()> callback) {
  int id = next_id_++;
  // Registered before JavaScript learns the id. The callback is run unchecked, so it must not be
  // empty.
  pending_[id] = [callback = std::move(callback)](bool) { callback(); };
  val::module_property("velkorAfter")(id, milliseconds);
}

void DocumentWindow::copy_text(const std::string& text, std::function<void(bool)> done) {
  int id = next_id_++;
  // May be empty; settle checks before calling.
  pending_[id] = std::move(done);
  val::module_property("velkorCopyText")(id, text);
}

void DocumentWindow::settle(int id, bool outcome) {
  auto it = pending_.find(id);
  if (it == pending_.end()) return;
  auto done = std::move(it->second);
  // Erased before the call, so a timer's callback can start the next timer and a second settle of
  // the same id does nothing.
  pending_.erase(it);
  if (done) done(outcome);
}

void DocumentWindow::toggle_fullscreen() { val::module_property("velkorToggleFullscreen")(); }

}  // namespace velkor::platform
