// Draws one tree whose button, on a click, redraws in the middle of that
// click's dispatch: its own subtree is re-created, a sibling view creates a
// clickable node that may get a released node's id, and an ancestor that did
// not listen starts listening. Handlers append to window.velkorProbeLog.
#include <emscripten/bind.h>

#include "platform/browser_dom.h"
#include "ui/component.h"
#include "ui/root.h"

namespace {

using namespace velkor;
using emscripten::val;
using ui::Element;
using ui::h;

void log(const std::string& entry) { val::global("velkorProbeLog").call<void>("push", entry); }

Element logging(Element element, std::string entry) {
  return std::move(element).on("click", [entry = std::move(entry)](ui::Event&) { log(entry); });
}

struct GenerationProps {
  int generation = 0;
  std::function<void()> clicked;
};

// Draws a new subtree for every generation, so the old one is released.
class Replaced : public ui::View<GenerationProps> {
 public:
  Element render() override {
    auto clicked = props().clicked;
    return logging(h("section").key("g" + std::to_string(props().generation)), "section")
        .child(h("button").attr("id", "probe-button").text("press").on("click", [clicked](ui::Event&) {
          log("button");
          clicked();
        }));
  }
};

struct GrownProps {
  bool grown = false;
};

// Creates clickable nodes once grown: after the sibling released its nodes in the same pass.
class Grower : public ui::View<GrownProps> {
 public:
  Element render() override {
    Element box = h("div").cls("probe-grower");
    if (props().grown) {
      for (int i = 0; i < 3; ++i) box.child(logging(h("span").text("grown"), "grown"));
    }
    return box;
  }
};

struct NoProps {};

class Probe : public ui::View<NoProps> {
 public:
  Element render() override {
    Element arming = h("div").cls("probe-arming");
    if (armed_) arming = logging(std::move(arming), "armed");
    return logging(h("main").cls("probe-ancestor"), "ancestor")
        .child(std::move(arming)
                   .child(ui::view<Replaced>({generation_,
                                              [this] {
                                                ++generation_;
                                                armed_ = grown_ = true;
                                                invalidate();
                                              }}))
                   .child(ui::view<Grower>({grown_})));
  }

 private:
  int generation_ = 0;
  bool armed_ = false;
  bool grown_ = false;
};

ui::Root& root() {
  auto& dom = platform::BrowserDom::instance();
  static ui::Root instance(dom, dom.adopt(val::global("document").call<val>("getElementById", std::string("root"))),
                           [] { val::module_property("velkorQueuePass")(); });
  return instance;
}

void run_pass() { root().flush(); }

}  // namespace

EMSCRIPTEN_BINDINGS(velkor_probe) { emscripten::function("velkorPass", &run_pass); }

int main() {
  val::global("window").set("velkorProbeLog", val::array());
  root().render(ui::view<Probe>({}));
  return 0;
}
