/*
 * Checks how a root takes over markup that is already in the page instead of drawing it anew. The
 * tests lay down a card drawn elsewhere, adopt the plain card over it, and compare the result with
 * the nodes that were there or with a fresh drawing. Matching markup must keep its nodes and gain
 * handlers; differing markup must end up equal to a fresh drawing. A click followed by a flush
 * shows that the adopted view is live.
 */
#include <gtest/gtest.h>

#include "copied_markup.h"
#include "platform/page_markup.h"
#include "testing/dom_events.h"
#include "testing/recording_dom.h"
#include "ui/component.h"
#include "ui/root.h"

using namespace velkor;
using platform::MemoryDom;
using testkit::click;
using ui::Element;
using ui::h;
using ui::NodeId;

namespace {

// Which variant of the card a page draws; the view under test always draws `Variant::Plain`.
enum class Variant {
  Plain,
  OtherTitle,
  ExtraAttribute,
  OtherClass,
  ExtraNode,
  MissingNode,
  OtherTopTag,
  OtherInnerTag
};

struct CardProps {
  Variant variant = Variant::Plain;
};

// A card with a counter button, in the variants a page might hold.
struct Card : ui::View<CardProps> {
  // The view's own state, absent from the props. The click handler raises it and invalidates the
  // view, and the new caption appears once the root is flushed.
  int clicks = 0;
  Element render() override {
    Variant v = props().variant;
    // Inner and top tags vary separately, since a different tag cannot be corrected on the
    // existing node, unlike text or an attribute.
    Element title = h(v == Variant::OtherInnerTag ? "h2" : "h1").text(v == Variant::OtherTitle ? "Goodbye" : "Hello");
    Element button = h("button")
                         .cls(v == Variant::OtherClass ? "counter is-old" : "counter")
                         .attr("type", "button")
                         .attr_if(v == Variant::ExtraAttribute, "disabled", "")
                         .text("clicks " + std::to_string(clicks))
                         .on("click", [this](ui::Event&) {
                           ++clicks;
                           invalidate();
                         });
    Element card = h(v == Variant::OtherTopTag ? "div" : "section").cls("card").child(std::move(title));
    if (v != Variant::MissingNode) card.child(h("p").text("first"));
    card.child(std::move(button));
    if (v == Variant::ExtraNode) card.child(h("p").text("second"));
    return card;
  }
};

// The markup a page brings: `variant` drawn elsewhere and laid down as a browser parses it.
void lay_down(MemoryDom& dom, Variant variant) {
  // The drawing and its root are gone when this returns; the page keeps only the copied nodes,
  // with no view behind them until one is adopted.
  MemoryDom elsewhere;
  ui::Root root(elsewhere, elsewhere.body());
  root.render(ui::view<Card>({variant}));
  copied_markup::copy(elsewhere, elsewhere.body(), dom, dom.body());
}

std::string markup(const MemoryDom& dom) { return platform::page_markup(dom, dom.body()).value(); }

std::vector<NodeId> attached_nodes(const MemoryDom& dom) {
  // The predicate accepts every node, so two equal lists mean the same nodes in the same order.
  return dom.all([](NodeId) { return true; });
}

TEST(Adoption, KeepsEveryNodeOfMatchingMarkupAndAttachesItsHandlers) {
  testkit::RecordingDom dom;
  lay_down(dom, Variant::Plain);
  std::vector<NodeId> before = attached_nodes(dom);
  std::string text_before = dom.text_content(dom.body());
  // Laying down the markup was recorded too; clearing the log leaves only what adoption does.
  dom.clear_operations();

  ui::Root root(dom, dom.body());
  root.adopt(ui::view<Card>({}));
  EXPECT_EQ(attached_nodes(dom), before);
  EXPECT_EQ(dom.text_content(dom.body()), text_before);
  EXPECT_EQ(dom.operations(), std::vector<std::string>{}) << "no node made, moved or removed";

  NodeId button = dom.first_by_class("counter");
  click(dom, button);
  root.flush();
  EXPECT_EQ(dom.text_content(button), "clicks 1");
}

TEST(Adoption, MarkupThatDiffersEndsAsAFreshDrawingWouldBe) {
  MemoryDom fresh;
  ui::Root fresh_root(fresh, fresh.body());
  fresh_root.render(ui::view<Card>({}));

  const std::pair<Variant, const char*> cases[] = {
      {Variant::OtherTitle, "other title"},       {Variant::ExtraAttribute, "extra attribute"},
      {Variant::OtherClass, "other class"},       {Variant::ExtraNode, "extra node"},
      {Variant::MissingNode, "missing node"},     {Variant::OtherTopTag, "other top tag"},
      {Variant::OtherInnerTag, "other inner tag"}};
  for (auto [variant, name] : cases) {
    SCOPED_TRACE(name);
    MemoryDom dom;
    lay_down(dom, variant);
    std::vector<NodeId> laid = attached_nodes(dom);

    ui::Root root(dom, dom.body());
    root.adopt(ui::view<Card>({}));
    EXPECT_EQ(markup(dom), markup(fresh));
    for (NodeId node : laid) {
      // The two sides must differ, so each node laid down is either still in the page or released.
      // Both false would be a node lost without release, both true one released while still in
      // use.
      EXPECT_TRUE(dom.attached(node) != dom.released(node)) << "node " << node << " is left over or lost";
    }
    // Also checks that the handler sits on the button that ended up in the page, whether it was
    // kept or made anew.
    click(dom, dom.first_by_class("counter"));
    root.flush();
    EXPECT_EQ(dom.text_content(dom.first_by_class("counter")), "clicks 1");
  }
}

TEST(Adoption, KeepsTheNodesBeforeADifferenceAndWritesOnlyWhatDiffers) {
  MemoryDom dom;
  lay_down(dom, Variant::OtherTitle);
  NodeId section = dom.first_by_tag("section");
  NodeId title = dom.first_by_tag("h1");
  // The text node is held as well: correcting "Goodbye" to "Hello" must rewrite this node, not put
  // another in its place.
  NodeId title_text = dom.children(title).front();

  ui::Root root(dom, dom.body());
  root.adopt(ui::view<Card>({}));
  EXPECT_EQ(dom.first_by_tag("section"), section);
  EXPECT_EQ(dom.first_by_tag("h1"), title);
  EXPECT_EQ(dom.children(title).front(), title_text);
  EXPECT_EQ(dom.text_content(title), "Hello");
}

struct Styled : ui::View<CardProps> {
  Element render() override { return h("div").cls("styled").style("width", "40px").text("x"); }
};

TEST(Adoption, InlineStylesAreWrittenOnTheAdoptedNode) {
  MemoryDom dom;
  // Built by hand with the class and text of the view but without its width, so adoption has to
  // add the style to the existing node.
  NodeId laid = dom.create_element("div", ui::Namespace::Html);
  dom.set_attribute(laid, "class", "styled");
  dom.insert_before(dom.body(), laid, 0);
  dom.insert_before(laid, dom.create_text("x"), 0);

  ui::Root root(dom, dom.body());
  root.adopt(ui::view<Styled>({}));
  EXPECT_EQ(dom.first_by_class("styled"), laid);
  EXPECT_EQ(dom.style(laid, "width"), "40px");
}

TEST(Adoption, AnEmptyContainerIsAPlainFirstDrawing) {
  MemoryDom dom;
  ui::Root root(dom, dom.body());
  // With nothing to match, adoption has to create every node itself and give the same markup as
  // render.
  root.adopt(ui::view<Card>({}));
  MemoryDom fresh;
  ui::Root fresh_root(fresh, fresh.body());
  fresh_root.render(ui::view<Card>({}));
  EXPECT_EQ(markup(dom), markup(fresh));
}

}  // namespace
