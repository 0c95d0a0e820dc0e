/*
 * Follows one UTXO result from the resolve answer to the loaded output and records every info
 * report in order. The transport is stubbed, so the test answers requests in stages and flushes
 * after each stage before it counts reports.
 */
#include <gtest/gtest.h>

#include "testing/test_app.h"
#include "viewer/viewer_controller.h"

using namespace velkor;
using model::InfoEntry;
using model::InfoRecord;
using ui::NodeId;

namespace {

// A UTXO result hands the output to the UTXO view, whose reports frame the controller's own.
TEST(UtxoViewInController, ReportsBeforeAndAfterTheResolveRecord) {
  testkit::TestApp app;
  std::vector<model::InfoRecord> reports;
  viewer::ViewerControllerProps props;
  props.size = 320;
  props.initialId = "t:0";
  props.onInfoChange = [&](const model::InfoRecord& record) { reports.push_back(record); };
  app.render(ui::view<viewer::ViewerController>(props));
  app.flush();
  app.transport.respond("/viewer/resolve", 200,
                        R"({"ok":true,"kind":"utxo","utxo":"t:0","contents":[{"id":"r1","offset":0}]})");
  app.flush();

  NodeId loading = app.dom.first_by_class("velkor-utxo-loading");
  ASSERT_NE(loading, 0u);
  EXPECT_EQ(app.dom.style(loading, "width"), "320px");
  ASSERT_EQ(reports.size(), 2u);
  // The blank record comes from the UTXO view as it mounts. The second takes its contents, r1 at
  // 0, from the resolve answer.
  EXPECT_EQ(reports[0], model::InfoRecord{});
  EXPECT_EQ(reports[1].contents, (std::vector<model::InfoEntry>{{"r1", 0}}));
  EXPECT_NE(app.transport.urls().back().find("/ord/output/t%3A0"), std::string::npos);

  app.transport.respond("/ord/output/", 200, "{}");
  app.transport.respond("/content-offsets/", 200, R"({"entries":[{"id":"a","offset":0},{"id":"b","offset":9}]})");
  app.transport.respond("/content-spec/a", 404, "");
  app.transport.respond("/content-spec/b", 404, "");
  app.flush();
  ASSERT_EQ(reports.size(), 3u);
  // The finished load replaces r1 with the output's own entries, and a, at offset 0, gives the id.
  EXPECT_EQ(reports[2], (model::InfoRecord{"a", std::nullopt, {{"a", 0}, {"b", 9}}}));
}

}  // namespace
