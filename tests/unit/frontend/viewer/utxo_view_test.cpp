/*
 * Drives the UTXO view over a stubbed transport and checks the drawn DOM, the info reports and the
 * requests still open. A load runs in a fixed order: the output, then the content offsets, then
 * raw reads for inscriptions that share an offset, with a spec for each inscription that is not a
 * back. The fixture holds the app and collects the reports, so a test usually shows a view,
 * answers its load, then switches mode or props and looks again. Rendering goes through one helper
 * that flushes, because the DOM is read straight afterwards.
 */
#include "viewer/utxo_view.h"

#include <gtest/gtest.h>

#include "testing/test_app.h"

using namespace velkor;
using model::InfoEntry;
using model::InfoRecord;
using ui::NodeId;
using viewer::UtxoView;
using viewer::UtxoViewProps;
using Ids = std::vector<std::string>;

namespace {

// Served as the raw content of one of two inscriptions at the same offset, this makes it the back
// of the other one.
constexpr const char* back_marker = R"(<meta name="velkor:side" content="back">)";

// One entry of the output as answer() serves it. Two items with equal offsets form a front and
// back pair when one head holds back_marker.
struct Inscription {
  std::string id;
  double offset;
  js::Json spec = nullptr;  // null: no spec of its own
  std::string head = "";    // read only where offsets are shared
};

// As the spec of a root that has a back, this gives the slab a case back and the case badge.
const js::Json case_layout = {{"layoutName", "CASE"}, {"slots", {{{"x", 0}}}}};
const js::Json suitcase_album = {{"runtime", {{"component", "suitcase-album"}}}};

// Reports pile up across show() calls within a test, so tests look at reports.back() or compare
// sizes. Each test gets a new fixture and starts with none.
class UtxoViewTest : public testing::Test {
 protected:
  UtxoViewProps props(std::string utxo = "ab:0") {
    UtxoViewProps p;
    p.utxo = std::move(utxo);
    p.size = 400;
    p.runtimeEnabled = runtime;
    p.onInfoChange = [this](const model::InfoRecord& record) { reports.push_back(record); };
    return p;
  }

  // Calling this again with the same utxo keeps the finished load and applies only the changed
  // props, while another utxo starts a new load.
  void show(UtxoViewProps p) {
    app.render(ui::view<UtxoView>(std::move(p), "utxo"));
    app.flush();
  }

  // Answers the output, the offsets, every side read and every spec request of one load.
  void answer(const std::vector<Inscription>& inscriptions) {
    js::Json entries = js::Json::array();
    for (const auto& item : inscriptions) entries.push_back({{"id", item.id}, {"offset", item.offset}});
    respond("/ord/output/", "{}");
    respond("/content-offsets/", js::Json{{"entries", entries}}.dump());
    // Side reads are answered before specs because they settle which inscriptions are backs. An
    // inscription alone at its offset has no open raw read and is skipped.
    for (const auto& item : inscriptions) {
      if (has_open("/inscription/" + item.id + "?raw=1")) respond("/inscription/" + item.id + "?raw=1", item.head);
    }
    for (const auto& item : inscriptions) {
      // A back has no spec request, so it is skipped here. The match is by substring: while a
      // request for "ab" is open, "/content-spec/a" would match it too, so ids with open specs
      // should not be prefixes of each other.
      std::string path = "/content-spec/" + item.id;
      if (!has_open(path)) continue;
      // The wrapped form names the item itself as specId, which is why a root with a spec is later
      // reported with its own id as specId. A bare {} leaves specId unset.
      respond(path,
              item.spec.is_null() ? "{}" : js::Json{{"source", {{"specId", item.id}}}, {"spec", item.spec}}.dump());
    }
    app.flush();
  }

  // Completed requests are passed over, so a true result means that a matching request was sent
  // and still waits for its answer.
  bool has_open(const std::string& part) const {
    for (const auto& pending : app.transport.requests()) {
      if (!pending.completed && pending.request.url.find(part) != std::string::npos) return true;
    }
    return false;
  }

  void respond(const std::string& part, std::string body, int status = 200) {
    app.transport.respond(part, status, std::move(body));
  }

  NodeId button(std::string_view label) { return app.dom.by_text(label); }

  // A button whose property was never set counts as enabled.
  bool disabled(std::string_view label) {
    auto value = app.dom.property(button(label), "disabled");
    return value && std::get<bool>(*value);
  }

  std::string caption() { return app.dom.text_content(app.dom.first_by_class("velkor-utxo-caption")); }

  // An empty result stands for a missing badge, since node id 0 means that nothing was found.
  std::string badge() {
    NodeId node = app.dom.first_by_class("runtime-badge");
    return node ? app.dom.text_content(node) : "";
  }

  // The inscriptions in frames, in document order, below `from`.
  Ids framed(NodeId from = 0) {
    Ids ids;
    for (NodeId frame : app.dom.by_tag("iframe", from)) {
      std::string src = app.dom.attribute(frame, "src").value_or("");
      // 13 is the length of "/inscription/", so the id starts right after it and ends before the
      // query. For "/inscription/a?x" the start is 13 and the question mark is at 14, which leaves
      // "a". Without a query, substr runs to the end of the string.
      auto start = src.find("/inscription/") + 13;
      ids.push_back(src.substr(start, src.find('?') - start));
    }
    return ids;
  }

  std::string slab_turn() { return app.dom.style(app.dom.first_by_class("slab-rotor"), "transform"); }

  // Press and release at the same x make a tap rather than a drag, and a tap turns the slab by
  // half a turn.
  void flip_slab() {
    NodeId hit = app.dom.first_by_class("slab-hit-area");
    app.dom.dispatch(hit, ui::Event{.type = "pointerdown", .client_x = 10, .pointer_id = 1});
    app.dom.dispatch(hit, ui::Event{.type = "pointerup", .client_x = 10, .pointer_id = 1});
    app.flush();
  }

  void click(std::string_view label) {
    testkit::click(app.dom, button(label));
    app.flush();
  }

  testkit::TestApp app;
  // Read when props() is called, so a change takes effect only with the next show(props()).
  bool runtime = false;
  std::vector<model::InfoRecord> reports;
};

TEST_F(UtxoViewTest, ShowsTheLoadingBoxAndReportsAnEmptyRecordAtOnce) {
  // No request is answered in this test: the box and the blank record come from mounting alone.
  show(props());
  NodeId box = app.dom.by_text("Loading UTXO…");
  ASSERT_NE(box, 0u);
  EXPECT_TRUE(app.dom.has_class(box, "velkor-utxo-loading"));
  EXPECT_EQ(app.dom.style(box, "width"), "400px");
  EXPECT_EQ(reports, (std::vector<model::InfoRecord>{model::InfoRecord{}}));
  EXPECT_EQ(app.dom.first_by_class("velkor-utxo-mode-bar"), 0u);
}

TEST_F(UtxoViewTest, TheLoadingBoxCountsTheAnswersOnceTheLoadKnowsItsSize) {
  show(props());
  auto box_text = [&] { return app.dom.text_content(app.dom.first_by_class("velkor-utxo-loading")); };
  respond("/ord/output/", "{}");
  app.flush();
  EXPECT_EQ(box_text(), "Loading UTXO…");
  respond("/content-offsets/", R"({"entries":[{"id":"a","offset":0},{"id":"b","offset":0},{"id":"c","offset":9}]})");
  app.flush();
  EXPECT_EQ(box_text(), "Loading UTXO… 0 / 4");  // two side reads and two specs
  // The marker makes b the back of a. That fits the total of 4: reads for a and b, then specs for
  // a and c, with none for b.
  respond("/inscription/b?raw=1", back_marker);
  app.flush();
  EXPECT_EQ(box_text(), "Loading UTXO… 1 / 4");
  // Two answers arrive before the next flush, so the count goes from 1 straight to 3.
  respond("/inscription/a?raw=1", "");
  respond("/content-spec/c", "{}");
  app.flush();
  EXPECT_EQ(box_text(), "Loading UTXO… 3 / 4");
  respond("/content-spec/a", "{}");
  app.flush();
  EXPECT_EQ(app.dom.first_by_class("velkor-utxo-loading"), 0u);
  EXPECT_EQ(framed(), (Ids{"a", "c"}));
}

TEST_F(UtxoViewTest, PlainInscriptionsFillTheDefaultGrid) {
  show(props());
  answer({{"a", 0}, {"b", 546}, {"c", 1092}});
  ASSERT_NE(app.dom.first_by_class("velkor-default-grid"), 0u);
  EXPECT_EQ(framed(), (Ids{"a", "b", "c"}));
  EXPECT_EQ(caption(), "3 items in UTXO");
  EXPECT_EQ(badge(), "");
  // The id is that of the inscription at offset 0, and the empty spec answers leave specId unset.
  EXPECT_EQ(reports.back(), (model::InfoRecord{"a", std::nullopt, {{"a", 0}, {"b", 546}, {"c", 1092}}}));
  EXPECT_EQ(app.dom.style(app.dom.by_text("Grid"), "font-weight"), "700");
  EXPECT_EQ(app.dom.style(app.dom.by_text("Single"), "font-weight"), "400");
}

TEST_F(UtxoViewTest, SingleModeStepsThroughTheItems) {
  show(props());
  answer({{"one", 0}, {"two", 330}});
  // Two items are loaded, yet both step buttons stay off until single mode is chosen.
  EXPECT_TRUE(disabled("Prev"));
  EXPECT_TRUE(disabled("Next"));
  EXPECT_FALSE(disabled("Single"));

  click("Single");
  EXPECT_EQ(caption(), "offset 0");
  EXPECT_EQ(framed(), (Ids{"one"}));
  EXPECT_TRUE(disabled("Prev"));
  EXPECT_FALSE(disabled("Next"));
  EXPECT_EQ(app.dom.style(app.dom.by_text("Single"), "font-weight"), "700");

  click("Next");
  EXPECT_EQ(caption(), "offset 330");
  EXPECT_EQ(framed(), (Ids{"two"}));
  EXPECT_FALSE(disabled("Prev"));
  EXPECT_TRUE(disabled("Next"));
  // In single mode the reported id follows the selected item instead of staying with the root.
  EXPECT_EQ(reports.back().id, "two");

  click("Prev");
  EXPECT_EQ(reports.back().id, "one");
  click("Grid");
  EXPECT_EQ(caption(), "2 items in UTXO");
  EXPECT_NE(app.dom.first_by_class("velkor-default-grid"), 0u);
  EXPECT_EQ(framed(), (Ids{"one", "two"}));
}

TEST_F(UtxoViewTest, OneItemHasNoPluralAndNoOffsetZeroFallsBackToTheFirst) {
  show(props());
  // The sole item sits at offset 12, so the search for offset 0 finds nothing and the first entry
  // supplies the id.
  answer({{"only", 12}});
  EXPECT_EQ(caption(), "1 item in UTXO");
  EXPECT_EQ(reports.back(), (model::InfoRecord{"only", std::nullopt, {{"only", 12}}}));
}

TEST_F(UtxoViewTest, PreviewAndViewerOnlyHideTheModeBar) {
  // Pointers to members let one body set each flag in turn. Every pass needs its own app, so that
  // one view's load and DOM cannot affect the next check.
  for (auto hide : {&UtxoViewProps::isPreview, &UtxoViewProps::viewerOnly}) {
    testkit::TestApp fresh;
    auto p = props();
    p.*hide = true;
    fresh.render(ui::view<UtxoView>(p));
    fresh.transport.respond("/ord/output/", 200, "{}");
    fresh.transport.respond("/content-offsets/", 200, R"({"entries":[{"id":"a","offset":0}]})");
    fresh.transport.respond("/content-spec/a", 404, "");
    fresh.flush();
    EXPECT_NE(fresh.dom.first_by_class("velkor-utxo"), 0u);
    EXPECT_EQ(fresh.dom.first_by_class("velkor-utxo-mode-bar"), 0u);
  }
}

TEST_F(UtxoViewTest, CaseRootWithPairIsASlabWithACaseBack) {
  show(props());
  // Front and back share offset 0, which makes them the root's pair; the third item stands alone.
  answer({{"front", 0, case_layout}, {"back", 0, nullptr, back_marker}, {"other", 600}});
  NodeId slab = app.dom.first_by_class("two-sided-slab");
  ASSERT_NE(slab, 0u);
  NodeId case_back = app.dom.first_by_class("velkor-case-back");
  ASSERT_NE(case_back, 0u);
  EXPECT_EQ(app.dom.parent(app.dom.parent(case_back)), app.dom.first_by_class("slab-back"));
  EXPECT_EQ(badge(), "Runtime · Case");
  // The back content is the only other retained inscription: its metadata is requested.
  EXPECT_TRUE(has_open("/content-info/other"));
  // The back is folded into the front's slab and so is missing from the contents. The specId comes
  // from the source that answer() wraps around the spec.
  EXPECT_EQ(reports.back(), (model::InfoRecord{"front", "front", {{"front", 0}, {"other", 600}}}));

  click("Single");
  EXPECT_EQ(badge(), "Runtime · Case");
  click("Next");
  EXPECT_EQ(badge(), "");
  EXPECT_EQ(app.dom.first_by_class("two-sided-slab"), 0u);
  EXPECT_EQ(framed(), (Ids{"other"}));
}

TEST_F(UtxoViewTest, CaseBackWithoutOtherContentAsksForNoMetadata) {
  show(props());
  answer({{"front", 0, case_layout}, {"back", 0, nullptr, back_marker}});
  // The case back is still drawn, but the pair's own two sides do not count as content to
  // describe.
  ASSERT_NE(app.dom.first_by_class("velkor-case-back"), 0u);
  EXPECT_FALSE(has_open("/content-info/"));
  EXPECT_FALSE(has_open("/collection-meta/"));
}

TEST_F(UtxoViewTest, PairedItemThatIsNotTheRootShowsItsCompositionAndPlainBack) {
  show(props());
  // The root at offset 0 has the case layout but no back, while the pair sits at offset 500. This
  // separates being paired from being the root.
  answer({{"root", 0, case_layout}, {"item", 500}, {"item-back", 500, nullptr, back_marker}});
  EXPECT_EQ(app.dom.first_by_class("two-sided-slab"), 0u) << "the root has no pair of its own";
  click("Single");
  EXPECT_EQ(framed(), (Ids{"root"})) << "a root without a pair is its plain frame when selected";
  click("Next");
  ASSERT_NE(app.dom.first_by_class("two-sided-slab"), 0u);
  EXPECT_TRUE(has_open("/content-composition/item"));
  EXPECT_EQ(framed(app.dom.first_by_class("slab-back")), (Ids{"item-back"}));
  // The case back needs the root's layout, so this pair shows the back inscription itself in a
  // frame.
  EXPECT_EQ(app.dom.first_by_class("velkor-case-back"), 0u);
  EXPECT_EQ(badge(), "");
}

TEST_F(UtxoViewTest, SlabKeepsItsTurnWhileItStaysASlab) {
  show(props());
  answer({{"front", 0, case_layout}, {"back", 0, nullptr, back_marker}, {"other", 600}});
  // The turn is state of the mounted slab, so its transform tells whether the same slab survived
  // each mode change.
  flip_slab();
  EXPECT_EQ(slab_turn(), "rotateY(180deg)");
  click("Single");
  EXPECT_EQ(slab_turn(), "rotateY(180deg)") << "grid root to selected root keeps the slab";
  click("Next");
  click("Prev");
  EXPECT_EQ(slab_turn(), "rotateY(0deg)") << "other content in between discards the slab";
}

TEST_F(UtxoViewTest, RuntimeRootFollowsTheSwitch) {
  js::Json album = {{"kind", "Album"}, {"slots", js::Json::array()}};
  show(props());
  // Both items could call for a runtime, but the root at offset 0 is s. With the switch off it is
  // drawn from its composition like other content.
  answer({{"s", 0, suitcase_album}, {"t", 100, album}});
  EXPECT_EQ(badge(), "");
  EXPECT_EQ(app.dom.first_by_class("suitcase-runtime"), 0u);
  EXPECT_TRUE(has_open("/content-composition/s"));

  // The load is already finished and nothing is answered again, so the change below comes from the
  // prop alone.
  runtime = true;
  show(props());
  EXPECT_NE(app.dom.first_by_class("suitcase-runtime"), 0u);
  EXPECT_EQ(badge(), "Runtime · Suitcase") << "suitcase is tested before album";
}

TEST_F(UtxoViewTest, FailureShowsOnlyTheMessage) {
  show(props());
  // The first request fails, and the message appears without an answer for the offsets.
  respond("/ord/output/", R"({"error":"nope"})", 404);
  app.flush();
  NodeId box = app.dom.by_text("Could not load UTXO output.");
  ASSERT_NE(box, 0u);
  EXPECT_TRUE(app.dom.has_class(box, "velkor-utxo-error"));
  EXPECT_EQ(app.dom.first_by_class("velkor-utxo-mode-bar"), 0u);
  EXPECT_EQ(badge(), "");
  EXPECT_EQ(reports.size(), 1u) << "a failed load leaves the earlier record in place";
}

TEST_F(UtxoViewTest, ANewUtxoDropsTheLoadInProgress) {
  show(props("old:0"));
  respond("/ord/output/old", "{}");
  show(props("new:1"));
  EXPECT_EQ(reports.back(), (model::InfoRecord{std::nullopt, std::nullopt, {}}));
  // Both counts are taken after the switch to the new output, so growth from here on could only
  // come from the late answer for the old one.
  std::size_t reported = reports.size();
  std::size_t sent = app.transport.requests().size();
  respond("/content-offsets/old", R"({"entries":[{"id":"stale","offset":0}]})");
  app.flush();
  EXPECT_EQ(app.transport.requests().size(), sent) << "the stale load sends nothing more";
  EXPECT_EQ(app.dom.text_content(app.dom.first_by_class("velkor-utxo-loading")), "Loading UTXO…")
      << "the stale load leaves busy on and shows no progress of its own";
  EXPECT_EQ(reports.size(), reported);

  answer({{"fresh", 0}});
  EXPECT_EQ(framed(), (Ids{"fresh"}));
  EXPECT_EQ(reports.back().id, "fresh");
}

TEST_F(UtxoViewTest, ANewUtxoReturnsToGridMode) {
  show(props("first:0"));
  answer({{"a", 0}, {"b", 1}});
  click("Single");
  show(props("second:0"));
  answer({{"c", 0}, {"d", 1}});
  // Single mode would show an offset such as "offset 0" here, so the item count proves that the
  // mode was reset.
  EXPECT_EQ(caption(), "2 items in UTXO");
}

TEST_F(UtxoViewTest, RemovedViewLetsItsRequestsRunAndStoresNothing) {
  show(props());
  respond("/ord/output/", "{}");
  respond("/content-offsets/", R"({"entries":[{"id":"a","offset":0},{"id":"b","offset":5}]})");
  // The view is removed while both spec requests are open, which is the point where a late answer
  // could still reach it.
  app.render(ui::Element());
  app.flush();
  respond("/content-spec/a", "{}");
  EXPECT_TRUE(has_open("/content-spec/b")) << "loads are not cancelled";
  respond("/content-spec/b", "{}");
  app.flush();
  // The one report is the blank record from mounting; completing both specs after the removal adds
  // none.
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(app.dom.first_by_class("velkor-utxo"), 0u);
}

}  // namespace
