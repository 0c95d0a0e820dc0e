/*
 * Drives the trait label through a test renderer: a render requests the summary, the test answers
 * by hand, and the DOM is read back as columns, attributes and styles. Node id 0 stands for no
 * label. The cases cover scaling, input that yields no label, badly typed fields, and answers that
 * arrive after the id has changed.
 */
#include <gtest/gtest.h>

#include "render/trait_label.h"
#include "renderer_testing.h"

using namespace velkor;

namespace {

// The display text wins over the numeric score, and the null rankTotal makes the rank line fall
// back to evaluatedItems, giving "3 / 1200".
const char* sample_summary = R"({"display": {"collection": "Velkor Cases", "item": "Case", "number": "#42"},
    "traitScore": {"displayScore": "A+", "score": 87.6, "rank": 3, "rankTotal": null, "evaluatedItems": 1200,
                   "state": "Mint"}})";

render::TraitLabelProps props(std::string id, double render_size = 800) {
  return {.inscriptionId = std::move(id),
          .area = render::LabelArea{100, 1500, 1000, 200},
          .layoutW = 2048,
          .layoutH = 2048,
          .renderSize = render_size,
          .templateId = std::nullopt};
}

struct TraitLabelView : ::testing::Test {
  testkit::RendererApp app;

  // Rendering again in the same app updates the mounted label, which the id-change test depends
  // on.
  void show(render::TraitLabelProps p) {
    app.render(ui::view<render::TraitLabel>(std::move(p)));
    app.flush();
  }
  ui::NodeId label() const { return app.dom.first_by_class("velkor-trait-label"); }
  // The texts of the label's three columns, line by line.
  std::vector<std::vector<std::string>> columns() const {
    std::vector<std::vector<std::string>> out;
    for (auto column : app.dom.children(label())) {
      std::vector<std::string> lines;
      for (auto line : app.dom.children(column)) lines.push_back(app.dom.text_content(line));
      out.push_back(lines);
    }
    return out;
  }
};

}  // namespace

TEST_F(TraitLabelView, PrintsTheSummary) {
  show(props("item i0", 400));
  ASSERT_EQ(app.transport.requests().size(), 1u);
  // The space is percent-encoded in the address, while the ID line prints the id as given.
  EXPECT_EQ(app.transport.requests()[0].request.url, "https://velkor.io/api/viewer-api/content-summary/item%20i0");
  EXPECT_EQ(app.transport.requests()[0].request.cache, platform::CacheMode::NoStore);
  EXPECT_EQ(label(), 0u);

  app.answer("content-summary", 200, sample_summary);
  ASSERT_NE(label(), 0u);
  EXPECT_EQ(columns(), (std::vector<std::vector<std::string>>{{"Velkor Cases", "Case", "#42", "ID: item i0"},
                                                              {"TraitScore", "Rank", "State"},
                                                              {"A+", "3 / 1200", "Mint"}}));
  EXPECT_EQ(app.attribute(label(), "data-template"), "");
  EXPECT_EQ(app.attribute(label(), "data-trait-state"), "Mint");
  // Not raised without the template; the scale is 400 / 800.
  EXPECT_EQ(app.dom.style(label(), "top"), "73.828125%");
  // At scale 0.5 the gap and padding are half of 30px and 5px; the ID line below has half of 8px
  // and -0.2px.
  EXPECT_EQ(app.dom.style(label(), "column-gap"), "15px");
  EXPECT_EQ(app.dom.style(label(), "padding"), "2.5px");
  auto id_line = app.dom.by_text("ID: item i0");
  EXPECT_EQ(app.dom.style(id_line, "font-size"), "4px");
  EXPECT_EQ(app.dom.style(id_line, "letter-spacing"), "-0.1px");
  EXPECT_TRUE(app.dom.has_class(id_line, "velkor-trait-label-id"));
  EXPECT_TRUE(app.dom.has_class(app.dom.by_text("Velkor Cases"), "velkor-trait-label-name"));
  EXPECT_TRUE(app.dom.has_class(app.dom.by_text("#42"), "velkor-trait-label-number"));
  EXPECT_TRUE(app.dom.has_class(app.dom.parent(id_line), "velkor-trait-label-identity"));
  EXPECT_TRUE(app.dom.has_class(app.dom.parent(app.dom.by_text("TraitScore")), "velkor-trait-label-column"));
}

TEST_F(TraitLabelView, NothingWithoutASummaryAreaOrLayoutSize) {
  show(props("a"));
  // The body is a usable summary, so the 404 status alone keeps the label away.
  app.answer("content-summary", 404, sample_summary);
  EXPECT_EQ(label(), 0u);

  // The brackets balance, so this tests nesting 100000 levels deep rather than broken syntax; it
  // must end as no summary.
  const std::string deep =
      R"({"display": {"collection": )" + std::string(100000, '[') + std::string(100000, ']') + "}}";
  for (const std::string& body : {std::string("null"), std::string("not json"), deep}) {
    testkit::RendererApp fresh;
    fresh.render(ui::view<render::TraitLabel>(props("a")));
    fresh.flush();
    fresh.answer("content-summary", 200, body);
    EXPECT_EQ(fresh.dom.first_by_class("velkor-trait-label"), 0u) << body.substr(0, 20);
  }

  auto without_area = props("a");
  without_area.area.reset();
  auto zero_width = props("b");
  zero_width.layoutW = 0;
  auto no_height = props("c");
  no_height.layoutH.reset();
  for (auto& p : {without_area, zero_width, no_height}) {
    testkit::RendererApp fresh;
    fresh.render(ui::view<render::TraitLabel>(p));
    fresh.flush();
    fresh.answer("content-summary", 200, sample_summary);
    EXPECT_EQ(fresh.dom.first_by_class("velkor-trait-label"), 0u) << p.inscriptionId;
  }
}

TEST_F(TraitLabelView, SummaryWithWrongTypes) {
  show(props("a"));
  app.answer("content-summary", 200, R"({"display": "flat", "traitScore": {"score": "87", "rank": [], "state": ""}})");
  // A display that is not an object leaves its three lines at N/A, but the ID comes from the
  // props.
  EXPECT_EQ(columns()[0], (std::vector<std::string>{"N/A", "N/A", "N/A", "ID: a"}));
  // The text "87" is not taken as a score, the empty array prints as nothing before the slash, and
  // the empty state shows N/A while its attribute stays empty.
  EXPECT_EQ(columns()[2], (std::vector<std::string>{"N/A", " / N/A", "N/A"}));
  EXPECT_EQ(app.attribute(label(), "data-trait-state"), "");
}

TEST_F(TraitLabelView, ANewIdKeepsTheOldSummaryUntilItsOwnLoadEnds) {
  show(props("a"));
  app.answer("content-summary/a", 200, sample_summary);
  show(props("b"));
  EXPECT_EQ(columns()[0].back(), "ID: b");
  EXPECT_EQ(columns()[2][0], "A+");
  show(props("c"));
  app.answer("content-summary/b", 200, R"({"traitScore": {"displayScore": "B"}})");  // stale
  EXPECT_EQ(columns()[2][0], "A+");
  // Unlike the stale answer before it, a failed load of the current id drops the held summary.
  app.answer("content-summary/c", 500, "{}");
  EXPECT_EQ(label(), 0u);

  // An empty id sends no request, so the count stays at one each for a, b and c.
  show(props(""));
  EXPECT_EQ(app.transport.requests().size(), 3u);
}
