/*
 * Tests how a ui::Root patches the DOM when it gets a new element tree or a view asks to be
 * redrawn. Each test renders a tree into a recording DOM, then renders again or clicks, and
 * compares text, node ids, logged operations or counters. A click handler that calls invalidate()
 * leaves the redraw to a later root.flush(), so the tests flush before they read the result.
 * Counter and Leaf count in static members that outlive a test, so a test that reads them sets
 * them to zero first.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <sstream>

#include "testing/dom_events.h"
#include "testing/recording_dom.h"
#include "ui/component.h"
#include "ui/root.h"

using namespace velkor;
using ui::Element;
using ui::h;
using ui::NodeId;
using ui::view;

namespace {

struct ListProps {
  std::vector<std::string> keys;
};

// The key is also the item's text, so the text of the whole list spells out its order and a node
// can be traced back to its key.
Element keyed_list(const std::vector<std::string>& keys) {
  std::vector<Element> items;
  for (const auto& key : keys) items.push_back(h("li").key(key).text(key));
  return h("ul").children(std::move(items));
}

// Counts its own redraws and mounts; keeps a local counter across redraws.
struct Counter : ui::View<ListProps> {
  // Static because the tests only describe views and never hold an instance. The values carry over
  // from one test to the next.
  inline static int mounted_count = 0;
  inline static int unmounted_count = 0;
  // Belongs to the instance, so a text that falls back to "0" shows that a new instance was made.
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
  // A DOM element cannot change its tag, so each flip forces the top node to be replaced, not
  // patched.
  Element render() override {
    auto flip = [this](ui::Event&) {
      show_section = !show_section;
      invalidate();
    };
    return show_section ? h("section").text("s").on("click", flip) : h("div").text("d").on("click", flip);
  }
};

// The paragraphs on both sides make the position visible: a replacement put at the end would read
// "beforeafters" instead of "beforesafter".
struct Holder : ui::View<ListProps> {
  Element render() override {
    return h("main").child(h("p").text("before")).child(view<Switcher>({}, "sw")).child(h("p").text("after"));
  }
};

}  // namespace

// One reorder and the DOM changes it must cost, written with keys: "insert a
// before c", "insert a before end", "remove c".
struct KeyedMove {
  const char* name;
  std::vector<std::string> from, to;
  // Compared as a sequence, so the order of the changes counts as well as their number.
  std::vector<std::string> changes;
};

TEST(Reconciler, KeyedChangesCostOneInsertionPerMovedChild) {
  const std::vector<std::string> five = {"a", "b", "c", "d", "e"};
  // Insertions are listed from the back of the new order to the front, so each target already
  // stands in its final place. In the swap, e and b stay, c goes before b, and then d goes before
  // c.
  const std::vector<KeyedMove> cases = {
      {"first to last", five, {"b", "c", "d", "e", "a"}, {"insert a before end"}},
      {"last to first", five, {"e", "a", "b", "c", "d"}, {"insert e before a"}},
      {"swap of two", five, {"a", "d", "c", "b", "e"}, {"insert c before b", "insert d before c"}},
      {"reverse",
       five,
       {"e", "d", "c", "b", "a"},
       {"insert b before a", "insert c before b", "insert d before c", "insert e before d"}},
      {"insert in the middle", five, {"a", "b", "x", "c", "d", "e"}, {"insert x before c"}},
      {"remove in the middle", five, {"a", "b", "d", "e"}, {"remove c"}},
  };
  for (const auto& move : cases) {
    SCOPED_TRACE(move.name);
    testkit::RecordingDom dom;
    ui::Root root(dom, dom.body());
    root.render(keyed_list(move.from));
    NodeId list = dom.first_by_tag("ul");
    std::map<std::string, NodeId> node_of;
    auto children = dom.children(list);
    // The first render draws the items in the order of move.from, so the child at position i
    // belongs to the key at position i.
    for (std::size_t i = 0; i < children.size(); ++i) node_of[move.from[i]] = children[i];
    // Drops the operations of the first render, so that only those of the reorder are compared.
    dom.clear_operations();

    root.render(keyed_list(move.to));
    // Adds only keys that were not there before, such as x. Known keys keep the id from the first
    // render, so a node made anew instead of moved would not match the expected id.
    for (NodeId node : dom.children(list)) node_of.try_emplace(dom.text_content(node), node);
    // "end" becomes 0, the id the log is expected to show when no sibling follows.
    auto id = [&](const std::string& key) { return key == "end" ? std::string("0") : std::to_string(node_of.at(key)); };
    std::vector<std::string> expected;
    for (const std::string& change : move.changes) {
      std::istringstream words(change);
      std::string verb, key, before, target;
      // For "remove c" the last two reads find nothing and leave their strings empty; the remove
      // branch does not use them.
      words >> verb >> key >> before >> target;
      expected.push_back(verb == "remove"
                             ? "remove " + id(key)
                             : "insert " + id(key) + " into " + std::to_string(list) + " before " + id(target));
    }
    // What happens inside a newly made item is its mount, not a move.
    std::vector<std::string> on_list;
    // Removals are kept whatever their parent. The spaces around the list id keep list 4 from
    // matching an insertion into 41.
    for (const std::string& operation : dom.operations()) {
      if (operation.starts_with("remove") ||
          operation.find(" into " + std::to_string(list) + " ") != std::string::npos) {
        on_list.push_back(operation);
      }
    }
    EXPECT_EQ(on_list, expected);
    EXPECT_EQ(dom.text_content(list), std::accumulate(move.to.begin(), move.to.end(), std::string()));
  }
}

TEST(Reconciler, InsertAndRemoveKeepTheOtherNodes) {
  testkit::RecordingDom dom;
  ui::Root root(dom, dom.body());
  root.render(keyed_list({"a", "b", "c"}));
  NodeId list = dom.first_by_tag("ul");
  auto before = dom.children(list);

  // x takes the position of b under another key, so b's node must be released and not given a new
  // text, while a and c keep theirs.
  root.render(keyed_list({"a", "x", "c"}));
  auto after = dom.children(list);
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[2], before[2]);
  EXPECT_TRUE(dom.released(before[1]));
  EXPECT_EQ(dom.text_content(list), "axc");
}

TEST(Reconciler, ComponentKeepsStateWhileTypeAndKeyStay) {
  testkit::RecordingDom dom;
  ui::Root root(dom, dom.body());
  Counter::mounted_count = Counter::unmounted_count = 0;
  // Type and position stay the same in each tree, so the key alone decides whether the instance is
  // kept.
  auto tree = [](std::string key) { return h("div").child(view<Counter>({}, std::move(key))); };
  root.render(tree("one"));
  click(dom, dom.first_by_class("counter"));
  click(dom, dom.first_by_class("counter"));
  root.flush();
  EXPECT_EQ(dom.text_content(dom.first_by_class("counter")), "2");
  EXPECT_EQ(Counter::mounted_count, 1);

  // A whole new tree with the same key: the count of 2 must survive it.
  root.render(tree("one"));
  EXPECT_EQ(dom.text_content(dom.first_by_class("counter")), "2");

  root.render(tree("two"));  // a new key is a new instance
  EXPECT_EQ(dom.text_content(dom.first_by_class("counter")), "0");
  EXPECT_EQ(Counter::mounted_count, 2);
  EXPECT_EQ(Counter::unmounted_count, 1);
}

TEST(Reconciler, SelfRedrawThatChangesTheTopNodeKeepsItsPlace) {
  testkit::RecordingDom dom;
  ui::Root root(dom, dom.body());
  root.render(view<Holder>({}));
  NodeId main = dom.first_by_tag("main");
  EXPECT_EQ(dom.text_content(main), "beforedafter");

  click(dom, dom.first_by_tag("div", main));
  root.flush();
  EXPECT_EQ(dom.text_content(main), "beforesafter");
  click(dom, dom.first_by_tag("section", main));
  root.flush();
  EXPECT_EQ(dom.text_content(main), "beforedafter");
  // The text alone would not show an empty node left behind; the count of three does.
  EXPECT_EQ(dom.children(main).size(), 3u);
}

TEST(Reconciler, SwappedTopElementShowsWhenTheBackendReusesIds) {
  testkit::RecordingDom dom;
  // A new top node can now get the id of the one just released, so comparing ids is not enough to
  // notice that the node was replaced.
  dom.reuse_released_ids = true;
  ui::Root root(dom, dom.body());
  root.render(view<Holder>({}));
  NodeId main = dom.first_by_tag("main");
  for (const char* expected : {"beforesafter", "beforedafter", "beforesafter"}) {
    // Looked up anew by position in each round, because the node and its tag change with every
    // flip.
    NodeId current = dom.children(main).at(1);
    click(dom, current);
    root.flush();
    EXPECT_EQ(dom.text_content(main), expected);
    EXPECT_EQ(dom.children(main).size(), 3u);
  }
}

TEST(Reconciler, AttributesStylesAndHandlersAreDiffed) {
  testkit::RecordingDom dom;
  ui::Root root(dom, dom.body());
  int first = 0, second = 0;
  root.render(h("div").cls("a b").attr("title", "t").style("width", "10px").on("click", [&](ui::Event&) { ++first; }));
  NodeId div = dom.first_by_tag("div");
  click(dom, div);
  // Drops class b, the title and the width, adds a height and brings a new handler. The second
  // click must raise only second: if the old handler were still attached, first would be 2.
  root.render(h("div").cls("a").style("height", "5px").on("click", [&](ui::Event&) { ++second; }));
  click(dom, div);
  EXPECT_EQ(dom.first_by_tag("div"), div);
  EXPECT_TRUE(dom.has_class(div, "a"));
  EXPECT_FALSE(dom.has_class(div, "b"));
  EXPECT_FALSE(dom.attribute(div, "title"));
  EXPECT_EQ(dom.style(div, "width"), "");
  EXPECT_EQ(dom.style(div, "height"), "5px");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST(Reconciler, UnkeyedSiblingAppearingBeforeAViewKeepsItsStateAndNode) {
  testkit::RecordingDom dom;
  ui::Root root(dom, dom.body());
  Counter::mounted_count = Counter::unmounted_count = 0;
  // Without the note the counter is the first child, with it the second. Neither has a key, so
  // matching by position alone would pair the counter with the paragraph.
  auto tree = [](bool note) {
    Element box = h("div");
    if (note) box.child(h("p").text("note"));
    return std::move(box).child(view<Counter>({}));
  };
  root.render(tree(false));
  NodeId counter = dom.first_by_class("counter");
  click(dom, counter);
  root.flush();

  // The note first appears and then goes, so the counter shifts in both directions. The 1 from the
  // click must stay.
  for (bool note : {true, false}) {
    root.render(tree(note));
    EXPECT_EQ(dom.first_by_class("counter"), counter);
    EXPECT_EQ(dom.text_content(dom.first_by_tag("div")), note ? "note1" : "1");
  }
  EXPECT_EQ(Counter::mounted_count, 1);
  EXPECT_EQ(Counter::unmounted_count, 0);
}

namespace {

// Counts renders; a click on its node redraws it (the parent listens too).
struct Leaf : ui::View<ListProps> {
  inline static int renders = 0;
  Element render() override {
    ++renders;
    return h("span").cls("leaf").on("click", [this](ui::Event&) { invalidate(); });
  }
};

struct Branch : ui::View<ListProps> {
  int redraws = 0;
  Element render() override {
    return h("div").text(std::to_string(redraws)).child(view<Leaf>({})).on("click", [this](ui::Event&) {
      ++redraws;
      invalidate();
    });
  }
};

}  // namespace

TEST(Reconciler, ParentAndChildBothDirtyRedrawParentFirstAndTheChildOnce) {
  testkit::RecordingDom dom;
  ui::Root root(dom, dom.body());
  root.render(view<Branch>({}));
  // Reset after the first render, so that only the redraw is counted.
  Leaf::renders = 0;

  click(dom, dom.first_by_class("leaf"));  // the child is queued first, then its parent
  root.flush();
  // A count of 2 would mean that the leaf was drawn once for its own entry in the queue and once
  // more with its parent.
  EXPECT_EQ(Leaf::renders, 1);
  EXPECT_EQ(dom.text_content(dom.first_by_tag("div")), "1");
}

namespace {

struct NotifyProps {
  std::function<void()> gone;
};

struct Notifier : ui::View<NotifyProps> {
  Element render() override { return h("i"); }
  // Needs a function in gone, as calling an empty std::function throws std::bad_function_call.
  void unmounting() override { props().gone(); }
};

// Redraws itself when its child goes: while it is being removed too, that
// queues a view that is about to be freed.
struct Listener : ui::View<ListProps> {
  // The callback holds a bare pointer to this view, so the view must still exist while its child
  // is unmounted.
  Element render() override {
    return h("div").child(view<Notifier>({[this] { invalidate(); }}));
  }
};

}  // namespace

TEST(Reconciler, ChildThatQueuesItsParentWhileBothGoLeavesNothingQueued) {
  testkit::RecordingDom dom;
  ui::Root root(dom, dom.body());
  // The next render replaces this tree, and the Notifier then invalidates the Listener in the
  // middle of its own removal.
  root.render(view<Listener>({}));
  root.render(h("p").text("after"));  // flushes: a freed view left queued would be read here
  EXPECT_FALSE(root.has_pending_work());
  EXPECT_EQ(dom.text_content(dom.body()), "after");
}
