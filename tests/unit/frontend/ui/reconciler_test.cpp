#include <gtest/gtest.h>

#include "testing/memory_dom.h"
#include "ui/component.h"
#include "ui/root.h"

using namespace velkor;
using ui::NodeId;
using ui::Element;
using ui::h;
using ui::view;

namespace {

struct ListProps {
  std::vector<std::string> keys;
};

Element keyed_list(const std::vector<std::string>& keys) {
  std::vector<Element> items;
  for (const auto& key : keys) items.push_back(h("li").key(key).text(key));
  return h("ul").children(std::move(items));
}

// Counts its own redraws and mounts; keeps a local counter across redraws.
struct Counter : ui::View<ListProps> {
  inline static int mounted_count = 0;
  inline static int unmounted_count = 0;
  int clicks = 0;
  Element render() override {
    return h("button").cls("counter").text(std::to_string(clicks)).on("click", [this](ui::Event&) {
      ++clicks;
      invalidate();
    });
  }
  void mounted() override { ++mounted_count; }
  void unmounting() override { ++unmounted_count; }
};

// Draws a different top element after each click.
struct Switcher : ui::View<ListProps> {
  bool show_section = false;
  Element render() override {
    auto flip = [this](ui::Event&) {
      show_section = !show_section;
      invalidate();
    };
    return show_section ? h("section").text("s").on("click", flip) : h("div").text("d").on("click", flip);
  }
};

struct Holder : ui::View<ListProps> {
  Element render() override {
    return h("main").child(h("p").text("before")).child(view<Switcher>({}, "sw")).child(h("p").text("after"));
  }
};

}  // namespace

TEST(Reconciler, KeyedReorderMovesOnlyWhatMoved) {
  testkit::MemoryDom dom;
  ui::Root root(dom, dom.body());
  root.render(keyed_list({"a", "b", "c", "d"}));
  NodeId list = dom.first_by_tag("ul");
  auto before = dom.children(list);
  dom.clear_operations();

  root.render(keyed_list({"d", "a", "b", "c"}));
  auto after = dom.children(list);
  EXPECT_EQ(after, (std::vector<ui::NodeId>{before[3], before[0], before[1], before[2]}));
  EXPECT_EQ(dom.operations(), (std::vector<std::string>{"insert " + std::to_string(before[3]) + " into " +
                                                        std::to_string(list) + " before " + std::to_string(before[0])}));
}

TEST(Reconciler, InsertAndRemoveKeepTheOtherNodes) {
  testkit::MemoryDom dom;
  ui::Root root(dom, dom.body());
  root.render(keyed_list({"a", "b", "c"}));
  NodeId list = dom.first_by_tag("ul");
  auto before = dom.children(list);

  root.render(keyed_list({"a", "x", "c"}));
  auto after = dom.children(list);
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[2], before[2]);
  EXPECT_TRUE(dom.released(before[1]));
  EXPECT_EQ(dom.text_content(list), "axc");
}

TEST(Reconciler, ComponentKeepsStateWhileTypeAndKeyStay) {
  testkit::MemoryDom dom;
  ui::Root root(dom, dom.body());
  Counter::mounted_count = Counter::unmounted_count = 0;
  auto tree = [](std::string key) { return h("div").child(view<Counter>({}, std::move(key))); };
  root.render(tree("one"));
  dom.click(dom.first_by_class("counter"));
  dom.click(dom.first_by_class("counter"));
  root.flush();
  EXPECT_EQ(dom.text_content(dom.first_by_class("counter")), "2");
  EXPECT_EQ(Counter::mounted_count, 1);

  root.render(tree("one"));
  EXPECT_EQ(dom.text_content(dom.first_by_class("counter")), "2");

  root.render(tree("two"));  // a new key is a new instance
  EXPECT_EQ(dom.text_content(dom.first_by_class("counter")), "0");
  EXPECT_EQ(Counter::mounted_count, 2);
  EXPECT_EQ(Counter::unmounted_count, 1);
}

TEST(Reconciler, SelfRedrawThatChangesTheTopNodeKeepsItsPlace) {
  testkit::MemoryDom dom;
  ui::Root root(dom, dom.body());
  root.render(view<Holder>({}));
  NodeId main = dom.first_by_tag("main");
  EXPECT_EQ(dom.text_content(main), "beforedafter");

  dom.click(dom.first_by_tag("div", main));
  root.flush();
  EXPECT_EQ(dom.text_content(main), "beforesafter");
  dom.click(dom.first_by_tag("section", main));
  root.flush();
  EXPECT_EQ(dom.text_content(main), "beforedafter");
  EXPECT_EQ(dom.children(main).size(), 3u);
}

TEST(Reconciler, SwappedTopElementShowsWhenTheBackendReusesIds) {
  testkit::MemoryDom dom;
  dom.reuse_released_ids = true;
  ui::Root root(dom, dom.body());
  root.render(view<Holder>({}));
  NodeId main = dom.first_by_tag("main");
  for (const char* expected : {"beforesafter", "beforedafter", "beforesafter"}) {
    NodeId current = dom.children(main).at(1);
    dom.click(current);
    root.flush();
    EXPECT_EQ(dom.text_content(main), expected);
    EXPECT_EQ(dom.children(main).size(), 3u);
  }
}

TEST(Reconciler, AttributesStylesAndHandlersAreDiffed) {
  testkit::MemoryDom dom;
  ui::Root root(dom, dom.body());
  int first = 0, second = 0;
  root.render(h("div").cls("a b").attr("title", "t").style("width", "10px").on("click", [&](ui::Event&) { ++first; }));
  NodeId div = dom.first_by_tag("div");
  dom.click(div);
  root.render(h("div").cls("a").style("height", "5px").on("click", [&](ui::Event&) { ++second; }));
  dom.click(div);
  EXPECT_EQ(dom.first_by_tag("div"), div);
  EXPECT_TRUE(dom.has_class(div, "a"));
  EXPECT_FALSE(dom.has_class(div, "b"));
  EXPECT_FALSE(dom.attribute(div, "title"));
  EXPECT_EQ(dom.style(div, "width"), "");
  EXPECT_EQ(dom.style(div, "height"), "5px");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}
