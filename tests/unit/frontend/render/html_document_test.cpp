/*
 * Feeds markup to the HTML reader and checks its two queries: the values of one attribute over all
 * matching elements, and the text of the first match. A selector may name a tag, a class or an id,
 * and the parts given must all fit. The later tests cover text that only looks like markup, and
 * input that is cut short or extremely large.
 */
#include "platform/html_document.h"

#include <gtest/gtest.h>

using velkor::platform::HtmlDocument;

TEST(HtmlDocument, AttributesAsWrittenInDocumentOrder) {
  HtmlDocument document(R"(<IMG Class="layer" SRC='a&amp;b.png' src="ignored"><img class=layer src=c.png>
    <img class="layer"><img class="layer" src=""><img class="other" src="x"><p class="layer" src="p">)");
  // Tag and attribute names match in any letter case, and the first of two src attributes wins. A
  // missing attribute gives nullopt while an empty one gives "", so callers can tell them apart.
  EXPECT_EQ(document.attribute_values({.tag = "img", .cls = "layer"}, "src"),
            (std::vector<std::optional<std::string>>{"a&b.png", "c.png", std::nullopt, ""}));
  EXPECT_EQ(document.attribute_values({.cls = "layer"}, "src").size(), 5u);
}

TEST(HtmlDocument, TextContentOfTheFirstMatch) {
  HtmlDocument document(R"(<div id="a">one <b>two</b><br> three &lt;&#x41;&#66;&gt;</div><div id="a">second</div>
    <p class="x">unclosed <i>nested <u>deep</p>after
    <textarea class="t">&lt;b&gt; not a tag</textarea><style class="s">p > b { }</style>)");
  EXPECT_EQ(document.text_of_first({.id = "a"}), "one two three <AB>");
  // The closing p also ends the i and u left open inside it, so "after" is not part of the text.
  EXPECT_EQ(document.text_of_first({.cls = "x"}), "unclosed nested deep");
  EXPECT_EQ(document.text_of_first({.cls = "t"}), "<b> not a tag");
  EXPECT_EQ(document.text_of_first({.cls = "s"}), "p > b { }");
  EXPECT_EQ(document.text_of_first({.id = "missing"}), std::nullopt);
}

TEST(HtmlDocument, ScriptsAndCommentsHoldNoElements) {
  HtmlDocument document(R"(<script>var s = "<img class='layer' src='a'>";</script>
    <!-- <img class="layer" src="b"> --><![CDATA[ <img class="layer" src="c"> ]]>
    <SCRIPT type="module">x < y && "</scrip"</SCRIPT ><img class="layer" src="d">)");
  // "</scrip" doesn't end the second script; the closing tag with a space before its bracket does.
  EXPECT_EQ(document.attribute_values({.tag = "img"}, "src"), (std::vector<std::optional<std::string>>{"d"}));
}

TEST(HtmlDocument, BrokenMarkupNeverFails) {
  for (const char* markup : {"", "<", "</", "<a", "<a b=", "<a b=\"", "<!--", "<!", "&", "&#", "&#x;", "&#99999999999;",
                             "<script>", "<img class=\"layer\" src=\"a\"/", "</div></div></div>", "<<<>>>"}) {
    HtmlDocument document(markup);
    // Only the markup with an unfinished img could yield an image, and either reading of it is
    // accepted.
    EXPECT_LE(document.attribute_values({.tag = "img"}, "src").size(), 1u) << markup;
    (void)document.text_of_first({.tag = "div"});
  }
  HtmlDocument deep(std::string(200000, '<') + std::string(100000, 'x'));
  EXPECT_TRUE(deep.attribute_values({.tag = "img"}, "src").empty());
  std::string nested;
  // None of these is closed, so the text lies 100000 levels deep and still belongs to the first
  // div.
  for (int i = 0; i < 100000; ++i) nested += "<div>";
  HtmlDocument nested_document(nested + "text");
  EXPECT_EQ(nested_document.text_of_first({.tag = "div"}), "text");
}
