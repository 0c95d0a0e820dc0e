#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/memory_dom.h"
#include "ui/component.h"
#include "ui/root.h"

using namespace velkor;
using ui::Element;
using ui::h;

namespace {

// Hands out callbacks that write into the view, as timers and host answers would hold them.
struct Outlived {
  std::function<void(std::string)> typed;
  std::function<bool(int)> key;
};

struct Typist : ui::View<Outlived*> {
  std::string text;
  Element render() override { return h("p").text(text); }
  void created() override {
    props()->typed = guarded([this](std::string typed) {
      text = std::move(typed);
      invalidate();
    });
    props()->key = guarded([this](int code) { return code == static_cast<int>(text.size()); });
  }
};

TEST(GuardedCallback, RunsWhileTheViewLivesAndDoesNothingAfter) {
  platform::MemoryDom dom;
  ui::Root root(dom, dom.body());
  Outlived callbacks;
  root.render(ui::view<Typist>(&callbacks));

  callbacks.typed("abc");
  root.flush();
  EXPECT_EQ(dom.text_content(dom.body()), "abc");
  EXPECT_TRUE(callbacks.key(3));

  root.render(h("div").text("gone"));
  // Run under the sanitizers, a callback that still reached the view would be a use after free.
  callbacks.typed("late");
  root.flush();
  EXPECT_EQ(dom.text_content(dom.body()), "gone");
  EXPECT_FALSE(callbacks.key(4));  // the result type's default
  EXPECT_FALSE(callbacks.key(0));
}

}  // namespace
