// What a redraw costs: views whose props did not change are left alone, and a pass that draws the
// same tree again neither writes to the document nor reads its child lists back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

struct LabelProps {
  std::string label;
};

// Counts its renders; says no to a redraw for unchanged props only when it `compares` them.
template <bool compares>
struct Label : ui::View<LabelProps> {
  inline static int renders = 0;
  bool pressed = false;
  Element render() override {
    ++renders;
    return h("button").cls_if(pressed, "is-active").text(props().label).on("click", [this](ui::Event&) {
      pressed = !pressed;
      invalidate();
    });
  }

 protected:
  bool should_update(const LabelProps& old) const override { return !compares || old.label != props().label; }
};

using ComparingLabel = Label<true>;
using PlainLabel = Label<false>;

struct PanelProps {
  std::string title;
};

// One comparing child keeps its props whatever the title is, the other takes the title.
struct Panel : ui::View<PanelProps> {
  Element render() override {
    return h("div")
        .cls("panel")
        .child(h("h2").text(props().title))
        .child(view<ComparingLabel>({"fixed"}, "fixed"))
        .child(view<PlainLabel>({"fixed"}, "plain"))
        .child(view<ComparingLabel>({props().title}, "titled"));
  }
};

TEST(RedrawCost, AViewThatComparesItsPropsIsRedrawnOnlyWhenTheyChange) {
  testkit::RecordingDom dom;
  ui::Root root(dom, dom.body());
  root.render(view<Panel>({"a"}));

  struct Step {
    std::string title;
    int comparing_renders;  // of both comparing labels together
    int plain_renders;
  };
  for (const auto& step : std::vector<Step>{{"a", 0, 1}, {"b", 1, 1}, {"b", 0, 1}, {"c", 1, 1}}) {
    ComparingLabel::renders = PlainLabel::renders = 0;
    root.render(view<Panel>({step.title}));
    EXPECT_EQ(ComparingLabel::renders, step.comparing_renders) << step.title;
    EXPECT_EQ(PlainLabel::renders, step.plain_renders) << step.title;
    EXPECT_EQ(dom.text_content(dom.first_by_class("panel")), step.title + "fixedfixed" + step.title);
  }
}

TEST(RedrawCost, AViewLeftAloneByItsParentStillRedrawsForItsOwnState) {
  testkit::RecordingDom dom;
  ui::Root root(dom, dom.body());
  root.render(view<Panel>({"a"}));
  const NodeId fixed = dom.by_tag("button").front();

  click(dom, fixed);  // dirty now; the parent's pass below hands it unchanged props
  root.render(view<Panel>({"a"}));
  root.flush();
  EXPECT_TRUE(dom.has_class(fixed, "is-active"));
  EXPECT_EQ(dom.by_tag("button").front(), fixed);
}

struct RowsProps {
  std::vector<std::string> ids;
};

// A list such as the offset list: keyed rows with attributes, styles, a property, text and a child view.
struct Rows : ui::View<RowsProps> {
  Element render() override {
    std::vector<Element> rows;
    for (const auto& id : props().ids) {
      rows.push_back(h("div")
                         .cls("row has-copy")
                         .key(id)
                         .attr("title", id)
                         .style("width", "10px")
                         .prop("disabled", false)
                         .child(h("strong").text("Offset " + id))
                         .child(view<PlainLabel>({id}, "copy")));
    }
    return h("section").cls("rows").children(std::move(rows)).on("click", [this](ui::Event&) { invalidate(); });
  }
};

// How often each node was written, `from` and every node below it (texts too) in document order.
void collect_writes(const testkit::RecordingDom& dom, NodeId from, std::vector<int>& writes) {
  writes.push_back(dom.writes(from));
  for (NodeId child : dom.children(from)) collect_writes(dom, child, writes);
}

std::vector<int> writes_below(const testkit::RecordingDom& dom, NodeId from) {
  std::vector<int> writes;
  collect_writes(dom, from, writes);
  return writes;
}

TEST(RedrawCost, ASecondIdenticalPassWritesNothingAndReadsNothingBack) {
  testkit::RecordingDom dom;
  ui::Root root(dom, dom.body());
  std::vector<std::string> ids;
  for (int i = 0; i < 400; ++i) ids.push_back("i" + std::to_string(i));
  root.render(view<Rows>({ids}));
  const NodeId list = dom.first_by_class("rows");
  const auto before = writes_below(dom, list);
  ASSERT_EQ(before.size(), 1 + 400 * 5u);  // the list, then per row: row, strong, its text, button, its text
  const std::size_t reads = dom.child_reads();
  dom.clear_operations();

  click(dom, list);  // the list redraws itself with what it drew before
  root.flush();
  EXPECT_EQ(writes_below(dom, list), before);
  EXPECT_EQ(dom.child_reads(), reads);
  EXPECT_TRUE(dom.operations().empty());
}

TEST(RedrawCost, PatchedListsWriteOnlyWhatChanged) {
  testkit::RecordingDom dom;
  ui::Root root(dom, dom.body());
  root.render(view<Rows>({{"a", "b", "c"}}));
  const NodeId list = dom.first_by_class("rows");
  const auto rows = dom.children(list);
  const auto first_before = writes_below(dom, rows[0]);
  const auto last_before = writes_below(dom, rows[2]);
  dom.clear_operations();

  // "b" goes, "d" comes before "a": one new row inserted, one removed, the others untouched.
  root.render(view<Rows>({{"d", "a", "c"}}));
  const auto now = dom.children(list);
  ASSERT_EQ(now.size(), 3u);
  EXPECT_EQ(now[1], rows[0]);
  EXPECT_EQ(now[2], rows[2]);
  EXPECT_EQ(dom.text_content(list), "Offset ddOffset aaOffset cc");
  // What happened to the list's own children (the new row's insides were put together before it went in).
  std::vector<std::string> moves;
  for (const auto& operation : dom.operations()) {
    if (operation.starts_with("remove ") ||
        operation.find(" into " + std::to_string(list) + " ") != std::string::npos) {
      moves.push_back(operation);
    }
  }
  EXPECT_EQ(moves, (std::vector<std::string>{
                       "remove " + std::to_string(rows[1]),
                       "insert " + std::to_string(now[0]) + " into " + std::to_string(list) + " before " +
                           std::to_string(rows[0]),
                   }));
  EXPECT_EQ(writes_below(dom, rows[0]), first_before);
  EXPECT_EQ(writes_below(dom, rows[2]), last_before);
}

}  // namespace
