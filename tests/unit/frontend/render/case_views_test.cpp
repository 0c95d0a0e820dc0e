/*
 * Drives the case surface and the case back through a fake app whose transport records requests
 * and lets a test choose when and how they are answered. A test renders a view, flushes, inspects
 * the requests sent, answers or fails them, and then reads the resulting DOM. The surface appears
 * once its base document has been read, and the back adds a text panel once both of its record
 * sources have answered. Changing an id while requests are open shows that late answers for the
 * old id are dropped. Node id 0 means that nothing was found.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "render/case_back.h"
#include "render/case_surface.h"
#include "renderer_testing.h"

using namespace velkor;
using testkit::item_a;
using testkit::item_b;

namespace {

// One layer source is relative and the other starts at the root, so the test sees both kinds
// resolved to full addresses.
const std::string base_document = R"(<html><body>
  <img class="layer" src="bottom.png"><img class="layer" src="/content/top">
  <div class="case-footer"> VELKOR </div><div id="case-serial">0042</div></body></html>)";

// The id goes in as given, so a caller whose id needs percent-encoding must pass it already
// encoded.
std::string base_url(const std::string& id) { return "https://velkor.io/api/inscription/" + id + "?raw=1&base=1"; }

// The app is a member, so a test starts with an empty DOM and no recorded requests. Rendering
// twice within one test updates the same mounted view, which the tests about changed ids depend
// on.
struct CaseViews : ::testing::Test {
  testkit::RendererApp app;

  void surface(const std::string& id, double size = 863) {
    app.render(ui::view<render::CaseSurface>({id, size}));
    app.flush();
  }
  // A null content id asks for a back without a panel. The back id comes last with a default, so a
  // test can change the content and leave the surface alone.
  void back(std::optional<std::string> contentId, double size = 1000, std::string backId = item_b) {
    app.render(ui::view<render::CaseBack>({std::move(backId), std::move(contentId), size}));
    app.flush();
  }
  std::vector<std::string> layer_sources() const {
    std::vector<std::string> sources;
    for (auto image : app.dom.by_class("velkor-case-layer")) sources.push_back(app.attribute(image, "src"));
    return sources;
  }
  ui::NodeId panel() const { return app.dom.first_by_class("velkor-case-panel"); }
  // Reads one string per child of the pre element. The panel must already be drawn, so tests
  // assert that it exists before they call this.
  std::vector<std::string> panel_lines() const {
    std::vector<std::string> lines;
    auto pre = app.dom.first_by_tag("pre", panel());
    for (auto line : app.dom.children(pre)) lines.push_back(app.dom.text_content(line));
    return lines;
  }
};

}  // namespace

TEST_F(CaseViews, SurfaceDrawsNothingUntilItsDocumentIsRead) {
  surface("odd id/1");
  ASSERT_EQ(app.transport.requests().size(), 1u);
  // The space becomes %20 and the slash %2F, which keeps the whole id in one path segment.
  EXPECT_EQ(app.transport.requests()[0].request.url, base_url("odd%20id%2F1"));
  EXPECT_EQ(app.transport.requests()[0].request.cache, platform::CacheMode::NoStore);
  EXPECT_EQ(app.dom.first_by_class("velkor-case-surface"), 0u);

  app.answer("raw=1", 200, base_document);
  auto frame = app.dom.first_by_class("velkor-case-surface");
  ASSERT_NE(frame, 0u);
  // The outer frame takes the requested width, while the drawing inside is fitted by a scale
  // transform, so both have to be checked.
  EXPECT_EQ(app.dom.style(frame, "width"), "863px");
  auto canvas = app.dom.children(frame).front();
  EXPECT_EQ(app.dom.style(canvas, "transform"), "scale(0.5)");
  EXPECT_TRUE(app.dom.has_class(canvas, "velkor-case-canvas"));
  // Resolved against the base document's own address on the API.
  EXPECT_EQ(layer_sources(), (std::vector<std::string>{"https://velkor.io/api/inscription/bottom.png",
                                                       "https://velkor.io/content/top"}));
  // An empty alt text marks the image as decorative for screen readers. A missing attribute would
  // not say that.
  EXPECT_EQ(app.attribute(app.dom.by_class("velkor-case-layer")[0], "alt"), "");
  // Where each printed text sits and how it reads comes with its class.
  EXPECT_TRUE(app.dom.has_class(app.dom.by_text("VELKOR"), "velkor-case-footer"));
  EXPECT_TRUE(app.dom.has_class(app.dom.by_text("0042"), "velkor-case-serial"));
}

TEST_F(CaseViews, SurfaceFailuresDrawNothing) {
  struct Case {
    const char* name;
    int status;
    std::string body;
  };
  // The 404 case carries a body that would draw well, so the status alone must stop it. The binary
  // body is built with an explicit length of 11 because it ends in zero bytes, which would cut a
  // plain C string short.
  for (const Case& c :
       {Case{"not OK", 404, base_document}, Case{"no layers", 200, R"(<div class="case-footer">F</div>)"},
        Case{"not markup", 200, R"({"layers": ["a.png"]})"},
        Case{"binary", 200, std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)}}) {
    // A new app for each case keeps the drawing and requests of one case from affecting the next.
    testkit::RendererApp fresh;
    fresh.render(ui::view<render::CaseSurface>({item_a, 500}));
    fresh.flush();
    fresh.answer("raw=1", c.status, c.body);
    EXPECT_EQ(fresh.dom.first_by_class("velkor-case-surface"), 0u) << c.name;
  }
}

TEST_F(CaseViews, SurfaceKeepsTheOldDrawingUntilTheNewIdsLoadEnds) {
  surface(item_a);
  app.answer(item_a, 200, base_document);
  surface(item_b);
  EXPECT_EQ(layer_sources().size(), 2u);

  surface(item_a);  // the open request for item_b is stale now
  // This stale answer has one layer and the drawing on screen has two, so a count of 2 proves that
  // the answer was not applied.
  app.answer(item_b, 200, R"(<img class="layer" src="b.png">)");
  EXPECT_EQ(layer_sources().size(), 2u);
  // The first request for this id was answered above, so the one still open belongs to the latest
  // render. When it fails the load has ended, and the old drawing is removed instead of being
  // kept.
  app.transport.fail(app.transport.open_request(item_a), "offline");
  app.flush();
  EXPECT_EQ(app.dom.first_by_class("velkor-case-surface"), 0u);
}

TEST_F(CaseViews, BackWithoutContentAsksOnlyForItsSurface) {
  back(std::nullopt);
  ASSERT_EQ(app.transport.requests().size(), 1u);
  EXPECT_EQ(app.transport.requests()[0].request.url, base_url(item_b));
  auto block = app.dom.first_by_class("velkor-case-back");
  EXPECT_EQ(app.dom.style(block, "width"), "1000px");
  EXPECT_EQ(panel(), 0u);
}

TEST_F(CaseViews, BackPanelWaitsForBothSourcesAndColoursItsLines) {
  back("content i0");
  // The three requests are independent of each other, so the test does not fix the order in which
  // they go out.
  EXPECT_THAT(app.transport.urls(), ::testing::UnorderedElementsAre(
                                        base_url(item_b), "https://velkor.io/api/viewer-api/content-info/content%20i0",
                                        "https://velkor.io/api/collection-meta/content%20i0"));
  for (const auto& sent : app.transport.requests()) EXPECT_EQ(sent.request.cache, platform::CacheMode::NoStore);

  app.answer("collection-meta", 200, R"({"collection": {"name": "Velkor Cases"}, "traits": [{"type": "Background"}]})");
  EXPECT_EQ(panel(), 0u);
  // An error status with a JSON body still counts as an answer. The panel is drawn with what the
  // other source supplied, and the fields of this one print null.
  app.answer("content-info", 404, R"({"error": "unknown"})");
  ASSERT_NE(panel(), 0u);
  auto lines = panel_lines();
  // A record without traits has 16 lines. One trait turns the single "[]" line into three, hence
  // 18.
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[2], "    \"number\": null,");
  EXPECT_EQ(lines[3], "    \"id\": \"content i0\",");
  EXPECT_EQ(lines[11], "    \"collection\": \"Velkor Cases\",");
  EXPECT_EQ(lines[14], "      \"Background: \"");

  auto pre = app.dom.first_by_tag("pre", panel());
  auto id_line = app.dom.children(pre)[3];
  auto spans = app.dom.by_tag("span", id_line);
  // A field line is split into a span for the key and a span for the value. The value's colour
  // follows its type: the string id and the null number two lines down are coloured differently.
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(app.dom.style(spans[0], "color"), "#7ee787");
  EXPECT_EQ(app.dom.text_content(spans[0]), "\"id\"");
  EXPECT_EQ(app.dom.style(spans[1], "color"), "#f0f0f0");
  EXPECT_EQ(app.dom.style(app.dom.by_tag("span", app.dom.children(pre)[2])[1], "color"), "#d2a8ff");

  EXPECT_EQ(app.dom.style(panel(), "padding"), "15px");
  EXPECT_EQ(app.dom.style(pre, "font-size"), "8.5px");
  EXPECT_TRUE(app.dom.has_class(pre, "velkor-case-panel-text"));
}

// Scaling straight down from 15px and 8.5px at size 1000 would give 7.5px and 4.25px here. The
// panel stops at 8px and 6px instead.
TEST_F(CaseViews, BackPanelSizesHaveFloors) {
  back("c", 500);
  app.answer("content-info", 200, "{}");
  app.answer("collection-meta", 200, "{}");
  EXPECT_EQ(app.dom.style(panel(), "padding"), "8px");
  EXPECT_EQ(app.dom.style(app.dom.first_by_tag("pre", panel()), "font-size"), "6px");
}

TEST_F(CaseViews, BackFailuresLeaveNoPanel) {
  struct Case {
    const char* name;
    int info_status;
    std::string info_body;
    bool meta_fails;
    std::string meta_body;
    bool panel;
  };
  // What matters is whether both loads end with something readable, not whether the statuses are
  // good. Two error answers still give a panel, but a network failure or an OK body that cannot be
  // parsed gives none. The deep nesting is well-formed JSON that has to be refused without
  // bringing the view down.
  for (const Case& c : {Case{"both answer with errors", 500, "gateway", false, "", true},
                        Case{"meta fails outright", 200, "{}", true, "", false},
                        Case{"OK body that is not JSON", 200, "<html>", false, "{}", false},
                        Case{"OK body nested absurdly deep", 200,
                             R"({"head": {"number": )" + std::string(100000, '[') + std::string(100000, ']') + "}}",
                             false, "{}", false}}) {
    testkit::RendererApp fresh;
    fresh.render(ui::view<render::CaseBack>({item_b, std::string("c"), 800}));
    fresh.flush();
    fresh.answer("content-info", c.info_status, c.info_body);
    if (c.meta_fails) {
      fresh.transport.fail("collection-meta", "offline");
      fresh.flush();
    } else {
      // An empty meta body in the table selects status 503, so the first case has both sources
      // answering with an error.
      fresh.answer("collection-meta", c.meta_body.empty() ? 503 : 200, c.meta_body);
    }
    EXPECT_EQ(fresh.dom.first_by_class("velkor-case-panel") != 0, c.panel) << c.name;
    // The back itself stays in the DOM in every case, because a failed panel must not take the
    // surface block with it.
    EXPECT_NE(fresh.dom.first_by_class("velkor-case-back"), 0u) << c.name;
  }
}

TEST_F(CaseViews, BackReloadsForANewContentOnlyAndDropsStaleAnswers) {
  back("first");
  back("first", 1000, item_a);  // a new back id alone: only the surface reloads
  // The first render sends three requests: surface, content info and collection meta. The second
  // adds one for the new surface, which makes four.
  EXPECT_EQ(app.transport.requests().size(), 4u);

  back("second");
  app.answer("content-info/first", 200, "{}");
  app.answer("collection-meta/first", 200, "{}");
  // Both answers for the first id have now arrived, which would complete a panel if stale answers
  // were counted.
  EXPECT_EQ(panel(), 0u);
  app.answer("content-info/second", 200, R"({"head": {"number": 2}})");
  app.answer("collection-meta/second", 200, "{}");
  ASSERT_NE(panel(), 0u);
  EXPECT_EQ(panel_lines()[2], "    \"number\": 2,");

  // Dropping the content id removes a panel that is already drawn, without waiting for any
  // request.
  back(std::nullopt);
  EXPECT_EQ(panel(), 0u);
}
