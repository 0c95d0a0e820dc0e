/*
 * Renders element trees into an in-memory DOM and checks how platform::page_markup writes them out
 * as text, or which error it gives for content that markup cannot express.
 */
#include "platform/page_markup.h"

#include <gtest/gtest.h>

#include "ui/root.h"

using namespace velkor;
using ui::Element;
using ui::h;

namespace {

// The markup is taken while both the DOM and the root are still alive, since both end with this
// function.
platform::PageMarkup markup_of(Element element) {
  platform::MemoryDom dom;
  ui::Root root(dom, dom.body());
  root.render(std::move(element));
  return platform::page_markup(dom, dom.body());
}

// Escaping depends on the place: quotes are escaped in attributes but not in text, and angle
// brackets in text but not in attributes. The click handler and the empty value property leave no
// trace.
TEST(PageMarkup, WritesTagsAttributesAndTextWithoutWhitespace) {
  auto markup = markup_of(h("form")
                              .cls("search is-on")
                              .attr("title", R"(say "a" & <b>)")
                              .on("submit", [](ui::Event&) {})
                              .child(h("input").attr("type", "text").prop("value", std::string()))
                              .child(h("img").attr("src", "/brand/minihero.webp").attr("alt", ""))
                              .child(h("p").text("1 < 2 & 3 > \"2\" ⓘ")));
  ASSERT_TRUE(markup.ok()) << markup.error().description;
  EXPECT_EQ(markup.value(),
            R"(<form class="search is-on" title="say &quot;a&quot; &amp; <b>">)"
            R"(<input type="text"><img src="/brand/minihero.webp" alt=""><p>1 &lt; 2 &amp; 3 &gt; "2" ⓘ</p></form>)");
}

TEST(PageMarkup, RefusesWhatPageMarkupCannotCarry) {
  // An empty value property passes in the test above, while "typed" is refused here, because that
  // state would be lost in markup.
  const std::pair<Element, const char*> cases[] = {
      {h("div").child(h("span").style("color", "red")), "<span> has the inline style color: red"},
      {h("input").prop("value", std::string("typed")), "<input> holds live state in its property value"},
      {h("input").prop("checked", true), "<input> holds live state in its property checked"},
      {h("div").child(h("script").text("x")), "<script> cannot be page markup"},
      {h("style").text("p{}"), "<style> cannot be page markup"},
      {h("img").child(h("b")), "<img> is a void element with children"},
  };
  for (const auto& [element, description] : cases) {
    SCOPED_TRACE(description);
    auto markup = markup_of(element);
    ASSERT_FALSE(markup.ok());
    EXPECT_EQ(markup.error().description, description);
  }
}

}  // namespace
